# Finds the libraries of packages.txt, and puts the typeface beside the programs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 sqlite3 libcurl stb)

set(NAVIGATION_LIBRARIES)
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND NAVIGATION_LIBRARIES ${${name}_LIBRARY})
endforeach()

foreach(face Roboto-Regular Roboto-Bold RobotoCondensed-Bold)
    find_file(${face}_FILE ${face}.ttf REQUIRED
        PATHS /usr/share/fonts/truetype/roboto/unhinted PATH_SUFFIXES RobotoTTF)
    configure_file(${${face}_FILE} ${PROJECT_BINARY_DIR}/fonts/${face}.ttf COPYONLY)
endforeach()
find_package(nlohmann_json REQUIRED)
