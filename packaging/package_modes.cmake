# Run by CPack twice: on its staging copy of the installation before it packs it, and on the package it has made.
# Either takes the umask of the build, and under 077 would keep everyone but root out of the programs or the package.
if(DEFINED CPACK_PACKAGE_FILES)
    # The package is read by whoever installs it, and by apt's own unprivileged user.
    file(CHMOD ${CPACK_PACKAGE_FILES} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
else()
    # install() gives the files their modes, but the folders that it and CPack make on the way take the umask. Folders
    # and whatever is executable become 0755, every other file 0644; links have no mode of their own.
    execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endif()
