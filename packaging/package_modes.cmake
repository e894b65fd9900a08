# Run by CPack on its staging copy of the installation, before it packs it: gives every folder and file the mode that
# Debian expects, whatever the umask of the build. install() gives the files theirs, but the folders that it and
# CPack make on the way take the umask, and under 077 they would keep everyone but root out of the programs.
# Folders and whatever is executable become 0755, every other file 0644; links have no mode of their own.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
