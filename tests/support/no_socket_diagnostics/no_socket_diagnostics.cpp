// Refuses the sockets through which a program asks the kernel who holds a connection, as a kernel built without
// them, or a sandbox that closes them, does.
#include <dlfcn.h>
#include <linux/netlink.h>
#include <sys/socket.h>

#include <cerrno>

extern "C" int socket(int domain, int type, int protocol)
{
    if (domain == AF_NETLINK && protocol == NETLINK_SOCK_DIAG) {
        errno = EPROTONOSUPPORT;
        return -1;
    }
    using Socket = int (*)(int, int, int);
    static const auto next = reinterpret_cast<Socket>(::dlsym(RTLD_NEXT, "socket"));
    return next(domain, type, protocol);
}
