# Read by cpack. The package depends on the Debian packages of the libraries that the game links, as dpkg-shlibdeps
# finds them. CPack's own search for programs runs `file` on each of the hundreds of assets, which takes far longer.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
    file(WRITE ${work}/debian/control "")
    execute_process(COMMAND dpkg-shlibdeps -O -e${CPACK_VORANDEL_PROGRAM} WORKING_DIRECTORY ${work}
                    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT found MATCHES "^shlibs:Depends=")
        message(FATAL_ERROR "dpkg-shlibdeps found no dependencies of ${CPACK_VORANDEL_PROGRAM}: ${errors}")
    endif()
    string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${found}")
endif()
