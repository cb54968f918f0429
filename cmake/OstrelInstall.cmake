# The installed suite: everything the programs read sits in <prefix>/bin
# beside them, as in the build tree (the library looks for its database and
# images in the program's directory), plus desktop entries and their icons.
#
#   <prefix>/bin/ostrel-host, unitconv, libOstrelDatabase.so
#   <prefix>/bin/Images/..., images/...   images the programs read
#   <prefix>/bin/OstrelSample.sqlite      sample database offered at first start
#   <prefix>/share/applications/*.desktop, share/icons/hicolor/...
#
# The user's database, <prefix>/bin/OstrelCommonDatabase.sqlite, is never
# installed, so installing again keeps it.

set_target_properties(ostrel-host PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS OstrelDatabase LIBRARY DESTINATION bin)
install(TARGETS ostrel-host RUNTIME DESTINATION bin)
if(TARGET unitconv)
    install(TARGETS unitconv RUNTIME DESTINATION bin)
endif()

# Whatever images the build places beside the programs.
install(DIRECTORY ${OSTREL_BIN_DIR}/Images DESTINATION bin OPTIONAL)
install(DIRECTORY ${OSTREL_BIN_DIR}/images DESTINATION bin OPTIONAL)
install(FILES ${OSTREL_SAMPLE_FILE} DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/host/Images/Ostrel.png
        DESTINATION share/icons/hicolor/64x64/apps RENAME ostrel.png)
install(FILES ${PROJECT_SOURCE_DIR}/host/Images/Ostrel.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ostrel.svg)
set(OSTREL_DESKTOP_ENTRIES ostrel-host)
if(TARGET unitconv)
    install(FILES ${PROJECT_SOURCE_DIR}/unitconv/images/PhysicalConverter.png
            DESTINATION share/icons/hicolor/64x64/apps RENAME ostrel-unitconv.png)
    install(FILES ${PROJECT_SOURCE_DIR}/unitconv/images/PhysicalConverter.svg
            DESTINATION share/icons/hicolor/scalable/apps RENAME ostrel-unitconv.svg)
    list(APPEND OSTREL_DESKTOP_ENTRIES ostrel-unitconv)
endif()

# The entries name the programs and icons by absolute path, so they are
# written at install time, when the prefix (cmake --install --prefix) is known.
foreach(entry ${OSTREL_DESKTOP_ENTRIES})
    install(CODE "
        set(OSTREL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
        set(entry_file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${entry}.desktop\")
        message(STATUS \"Installing: \${entry_file}\")
        configure_file(\"${CMAKE_CURRENT_LIST_DIR}/${entry}.desktop.in\" \"\${entry_file}\" @ONLY)
    ")
endforeach()
