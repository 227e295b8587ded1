# cmake -DSOURCE=dir -DDESTINATION=dir -DKEEP=name -DSTAMP=file -P copy_resources.cmake
# Makes DESTINATION hold exactly the files of SOURCE, plus the top-level file KEEP (the packed
# archive, written there by its own step). Unchanged files are not rewritten.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/*")
if("${KEEP}" IN_LIST sources)
  message(FATAL_ERROR "${SOURCE}/${KEEP} would collide with the packed archive of the same name")
endif()
foreach(rel IN LISTS sources)
  get_filename_component(dir "${DESTINATION}/${rel}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${rel}" "${DESTINATION}/${rel}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB_RECURSE present RELATIVE "${DESTINATION}" "${DESTINATION}/*")
foreach(rel IN LISTS present)
  if(NOT rel IN_LIST sources AND NOT rel STREQUAL KEEP)
    file(REMOVE "${DESTINATION}/${rel}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
