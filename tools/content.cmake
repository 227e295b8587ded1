# assets/resources/ is copied as it stands into ${CMAKE_BINARY_DIR}/resources/; assets/archive/
# is packed and enciphered into ${CMAKE_BINARY_DIR}/resources/archive.bytes. Both rerun whenever
# a file under assets/ is added, changed or removed.
set(HF_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")
set(HF_RESOURCES_OUT "${CMAKE_BINARY_DIR}/resources")
set(HF_ARCHIVE_NAME "archive.bytes")
set(HF_ARCHIVE_OUT "${HF_RESOURCES_OUT}/${HF_ARCHIVE_NAME}")

file(GLOB_RECURSE hf_archive_sources CONFIGURE_DEPENDS "${HF_ASSETS_DIR}/archive/*")
file(GLOB_RECURSE hf_resource_sources CONFIGURE_DEPENDS "${HF_ASSETS_DIR}/resources/*")
list(SORT hf_archive_sources)
list(SORT hf_resource_sources)

# A file's contents change only when the set of files changes (file(CONFIGURE) leaves an equal
# file untouched), so depending on it reruns a step when a file is removed.
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/archive_files.txt" CONTENT "${hf_archive_sources}")
file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/resource_files.txt" CONTENT "${hf_resource_sources}")

add_custom_command(
  OUTPUT "${HF_ARCHIVE_OUT}"
  COMMAND hf_pack --in "${HF_ASSETS_DIR}/archive" --out "${HF_ARCHIVE_OUT}"
  DEPENDS hf_pack ${hf_archive_sources} "${CMAKE_CURRENT_BINARY_DIR}/archive_files.txt"
  COMMENT "Packing and enciphering assets/archive into resources/${HF_ARCHIVE_NAME}"
  VERBATIM)

set(hf_resources_stamp "${CMAKE_CURRENT_BINARY_DIR}/resources.stamp")
add_custom_command(
  OUTPUT "${hf_resources_stamp}"
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${HF_ASSETS_DIR}/resources -DDESTINATION=${HF_RESOURCES_OUT}
          -DKEEP=${HF_ARCHIVE_NAME} -DSTAMP=${hf_resources_stamp}
          -P "${CMAKE_CURRENT_SOURCE_DIR}/copy_resources.cmake"
  DEPENDS ${hf_resource_sources} "${CMAKE_CURRENT_BINARY_DIR}/resource_files.txt"
          "${CMAKE_CURRENT_SOURCE_DIR}/copy_resources.cmake"
  COMMENT "Copying assets/resources into resources/"
  VERBATIM)

add_custom_target(hf_content ALL DEPENDS "${HF_ARCHIVE_OUT}" "${hf_resources_stamp}")
