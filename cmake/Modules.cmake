# The engine and the game are made of libraries, one per source folder. Each
# declares the libraries it links; tools/check_modules.py (a test) checks that
# every include of another library's header is covered by a declared link,
# that no declared link goes unused, that the graph has no cycle, and that
# docs/ARCHITECTURE.md draws the same graph.

# farhops_module(<target> FOLDERS <folder>... [DEPENDS <module>...]
#                [LIBRARIES <outside library>...] [EXCLUDE <regex>])
# A static library of every .cpp under the folders (not under a folder that
# another module owns: declare a module in a nested folder before its parent).
function(farhops_module target)
  cmake_parse_arguments(MODULE "" "EXCLUDE" "FOLDERS;DEPENDS;LIBRARIES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS MODULE_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  get_property(claimed GLOBAL PROPERTY FARHOPS_MODULE_FOLDERS)
  foreach(folder IN LISTS claimed)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(MODULE_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${MODULE_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${MODULE_DEPENDS} ${MODULE_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY FARHOPS_MODULE_FOLDERS ${MODULE_FOLDERS})
  list(JOIN MODULE_FOLDERS "," folders)
  list(JOIN MODULE_DEPENDS "," depends)
  set_property(GLOBAL APPEND PROPERTY FARHOPS_MODULE_LINES "${target} ${folders} ${depends}")
endfunction()

# farhops_umbrella(<target> DEPENDS <module>...)
# An INTERFACE library that stands for the modules it links, for whoever
# links the whole set (the game, the tests, the tools). Linking it covers an
# include of any of its modules' headers.
function(farhops_umbrella target)
  cmake_parse_arguments(UMBRELLA "" "" "DEPENDS" ${ARGN})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${UMBRELLA_DEPENDS})
  list(JOIN UMBRELLA_DEPENDS "," depends)
  set_property(GLOBAL APPEND PROPERTY FARHOPS_MODULE_LINES "${target} INTERFACE ${depends}")
endfunction()

# Writes the declared graph for the check: one line per library, its folders
# (INTERFACE for an umbrella) and the libraries it links, separated by commas.
function(farhops_write_module_graph file)
  get_property(lines GLOBAL PROPERTY FARHOPS_MODULE_LINES)
  list(JOIN lines "\n" content)
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}\n" @ONLY)
endfunction()
