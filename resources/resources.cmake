# The module's Windows resources (included by the top-level CMakeLists.txt).
# The pictures are drawn while building, by a program that runs on the build
# machine: compiled with its own compiler when cross-compiling.
set(KORVANT_PICTURE_DIR ${PROJECT_BINARY_DIR}/resources)
set(KORVANT_PICTURES
  ${KORVANT_PICTURE_DIR}/logo.bmp ${KORVANT_PICTURE_DIR}/device.bmp ${KORVANT_PICTURE_DIR}/module.ico)
set(KORVANT_DRAW_SOURCE ${PROJECT_SOURCE_DIR}/resources/draw_pictures.cpp)
if(CMAKE_CROSSCOMPILING)
  find_program(KORVANT_BUILD_MACHINE_CXX NAMES c++ g++ clang++ REQUIRED)
  set(KORVANT_DRAW ${KORVANT_PICTURE_DIR}/draw_pictures)
  add_custom_command(OUTPUT ${KORVANT_DRAW}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVANT_PICTURE_DIR}
    COMMAND ${KORVANT_BUILD_MACHINE_CXX} -std=c++20 -O1 ${KORVANT_WARNING_FLAGS} -o ${KORVANT_DRAW} ${KORVANT_DRAW_SOURCE}
    DEPENDS ${KORVANT_DRAW_SOURCE} VERBATIM)
else()
  add_executable(draw_pictures ${KORVANT_DRAW_SOURCE})
  set(KORVANT_DRAW draw_pictures)
endif()
add_custom_command(OUTPUT ${KORVANT_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVANT_PICTURE_DIR}
  COMMAND ${KORVANT_DRAW} ${KORVANT_PICTURE_DIR}
  DEPENDS ${KORVANT_DRAW} VERBATIM)

target_sources(MPXTVPB15290101 PRIVATE resources/module.rc)
set_source_files_properties(resources/module.rc PROPERTIES
  OBJECT_DEPENDS "${KORVANT_PICTURES}" INCLUDE_DIRECTORIES ${KORVANT_PICTURE_DIR})
