# The game looks for share/velmorra/ beside its bin/, so these two are fixed and the prefix can be moved.
install(TARGETS velmorra DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources ${VELMORRA_ASSETS} DESTINATION share/velmorra)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/velmorra.desktop DESTINATION share/applications)
install(FILES ${VELMORRA_ASSETS}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME velmorra.png)
