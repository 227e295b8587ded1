# assets/resources/ is copied as it stands into ${CMAKE_BINARY_DIR}/resources/; assets/archive/
# is packed and enciphered into ${CMAKE_BINARY_DIR}/resources/archive.bytes. Both rerun whenever
# a file under assets/ is added, changed or removed. The sounds and pictures that the recipe
# assets/generated.json describes are made by hf_gen into each folder's staged copy first.
set(HF_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")
set(HF_RESOURCES_OUT "${CMAKE_BINARY_DIR}/resources")
set(HF_ARCHIVE_NAME "archive.bytes")
set(HF_ARCHIVE_OUT "${HF_RESOURCES_OUT}/${HF_ARCHIVE_NAME}")
set(HF_RECIPE "${HF_ASSETS_DIR}/generated.json")
set(HF_STAGING "${CMAKE_CURRENT_BINARY_DIR}/staging")
# The archive's files as packed, for the test that checks the shipped archive.
set(HF_ARCHIVE_STAGING_DIR "${HF_STAGING}/archive" CACHE INTERNAL "")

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
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${HF_STAGING}/archive"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${HF_ASSETS_DIR}/archive" "${HF_STAGING}/archive"
  COMMAND hf_gen --recipe "${HF_RECIPE}" --section archive --out "${HF_STAGING}/archive"
  COMMAND hf_pack --in "${HF_STAGING}/archive" --out "${HF_ARCHIVE_OUT}"
  DEPENDS hf_pack hf_gen "${HF_RECIPE}" ${hf_archive_sources} "${CMAKE_CURRENT_BINARY_DIR}/archive_files.txt"
  COMMENT "Packing and enciphering assets/archive into resources/${HF_ARCHIVE_NAME}"
  VERBATIM)

# The font of texts and labels comes from the Debian package fonts-dejavu-core (scripts/bootstrap).
set(HF_FONT_NAME "fonts/DejaVuSans.ttf")
find_file(HF_FONT_SOURCE DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
add_custom_command(
  OUTPUT "${HF_RESOURCES_OUT}/${HF_FONT_NAME}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${HF_FONT_SOURCE}" "${HF_RESOURCES_OUT}/${HF_FONT_NAME}"
  DEPENDS "${HF_FONT_SOURCE}"
  COMMENT "Copying the text font into resources/${HF_FONT_NAME}"
  VERBATIM)

set(hf_resources_stamp "${CMAKE_CURRENT_BINARY_DIR}/resources.stamp")
add_custom_command(
  OUTPUT "${hf_resources_stamp}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${HF_STAGING}/resources"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${HF_ASSETS_DIR}/resources" "${HF_STAGING}/resources"
  COMMAND hf_gen --recipe "${HF_RECIPE}" --section resources --out "${HF_STAGING}/resources"
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${HF_STAGING}/resources -DDESTINATION=${HF_RESOURCES_OUT}
          "-DKEEP=${HF_ARCHIVE_NAME}|${HF_FONT_NAME}" -DSTAMP=${hf_resources_stamp}
          -P "${CMAKE_CURRENT_SOURCE_DIR}/copy_resources.cmake"
  DEPENDS hf_gen "${HF_RECIPE}" ${hf_resource_sources} "${CMAKE_CURRENT_BINARY_DIR}/resource_files.txt"
          "${CMAKE_CURRENT_SOURCE_DIR}/copy_resources.cmake"
  COMMENT "Copying assets/resources into resources/"
  VERBATIM)

add_custom_target(hf_content ALL DEPENDS "${HF_ARCHIVE_OUT}" "${hf_resources_stamp}" "${HF_RESOURCES_OUT}/${HF_FONT_NAME}")
