# Two components, each a Debian package: the system, and the simulators of the devices and outside programs with the
# demo shop. Both keep the build tree's layout below the prefix, which the programs find from their own place.
set(ZQ_SYSTEM_PROGRAMS PXHOST ZQECF zqsetup)
set(ZQ_SIMULATOR_PROGRAMS zqdemo zqtef PXRELAT)

install(TARGETS pxbase pxdata pxprint pxcaixa pxtela LIBRARY DESTINATION lib COMPONENT system)
install(TARGETS ${ZQ_SYSTEM_PROGRAMS} RUNTIME DESTINATION bin COMPONENT system)
install(DIRECTORY resources/ DESTINATION share/zqecf COMPONENT system)
install(FILES README.md DESTINATION share/doc/zqecf COMPONENT system)
install(DIRECTORY docs/ DESTINATION share/doc/zqecf/docs COMPONENT system)

install(TARGETS ${ZQ_SIMULATOR_PROGRAMS} RUNTIME DESTINATION bin COMPONENT simulators)
get_property(ZQ_SIMULATED_LIBRARIES GLOBAL PROPERTY ZQ_SIMULATED_LIBRARIES)
install(TARGETS ${ZQ_SIMULATED_LIBRARIES} LIBRARY DESTINATION lib/sim COMPONENT simulators)
get_property(ZQ_SIMULATOR_FILES GLOBAL PROPERTY ZQ_SIMULATOR_FILES)
install(FILES ${ZQ_SIMULATOR_FILES} DESTINATION share/zqecf-sim COMPONENT simulators)

# What an installation holds, without the tests and benchmarks: cmake --build --target deliverables, then cpack.
add_custom_target(deliverables)
add_dependencies(deliverables pxbase pxdata pxprint pxcaixa pxtela ${ZQ_SYSTEM_PROGRAMS} ${ZQ_SIMULATOR_PROGRAMS}
                 ${ZQ_SIMULATED_LIBRARIES})

set(CPACK_PACKAGE_NAME zqecf)
set(CPACK_PACKAGE_VENDOR "ZQ Devevodu")
set(CPACK_PACKAGE_CONTACT "ZQ Devevodu <suporte@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/zqecf)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_SYSTEM_PACKAGE_NAME zqecf)
# Qt loads the display's plugin by itself, so no library names it.
set(CPACK_DEBIAN_SYSTEM_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_SYSTEM_PACKAGE_RECOMMENDS "fonts-dejavu-core, adwaita-icon-theme")
set(CPACK_DEBIAN_SYSTEM_DESCRIPTION "${PROJECT_DESCRIPTION}
 The host PXHOST, the management program ZQECF and the installer zqsetup, with their libraries and message files.")
set(CPACK_DEBIAN_SIMULATORS_PACKAGE_NAME zqecf-sim)
set(CPACK_DEBIAN_SIMULATORS_PACKAGE_DEPENDS "zqecf (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_SIMULATORS_DESCRIPTION "Simulated devices and outside programs for ZQ ECF, and its demo shop
 The printer makers' libraries, the scale's library, the ERP library and its report program PXRELAT, the XML signer,
 the tax office's service and the TEF manager zqtef, for tests and demonstrations; and zqdemo, the demo shop.")
set(CPACK_COMPONENTS_ALL system simulators)
include(CPack)
