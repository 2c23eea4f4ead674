include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS tarnholm ${TARNHOLM_LAYERS} EXPORT tarnholmTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnholm
  FILES_MATCHING PATTERN "*.h")
install(EXPORT tarnholmTargets NAMESPACE tarnholm:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnholm)

configure_package_config_file(cmake/tarnholmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/tarnholmConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnholm)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tarnholmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarnholmConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/tarnholmConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/tarnholm)
