# cmake -DSOURCE=dir -DDESTINATION=dir "-DKEEP=name|name" -DSTAMP=file -P copy_resources.cmake
# Makes DESTINATION hold exactly the files of SOURCE, plus the files KEEP names ('|' between
# them: the packed archive and the font, written there by their own steps). Unchanged files are
# not rewritten.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" KEEP "${KEEP}")
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(kept IN LISTS KEEP)
  if("${kept}" IN_LIST sources)
    message(FATAL_ERROR "${SOURCE}/${kept} would collide with the file of the same name that the build writes")
  endif()
endforeach()
foreach(rel IN LISTS sources)
  get_filename_component(dir "${DESTINATION}/${rel}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${rel}" "${DESTINATION}/${rel}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB_RECURSE present RELATIVE "${DESTINATION}" "${DESTINATION}/*")
foreach(rel IN LISTS present)
  if(NOT rel IN_LIST sources AND NOT rel IN_LIST KEEP)
    file(REMOVE "${DESTINATION}/${rel}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
