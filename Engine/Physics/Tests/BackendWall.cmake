# The back end's libraries stay behind it: a module file that includes one of their headers
# does not compile, whether it names the header as the back end does or reaches it through
# the system's include folder. Each probe is a module file of its own, built on demand.
set(wall_probe_dir ${CMAKE_BINARY_DIR}/BackendWallProbes)
foreach(probe
    "Bullet|btBulletCollisionCommon.h|btBulletCollisionCommon\\.h: No such file"
    "BulletThroughTheSystemFolder|bullet/LinearMath/btVector3.h|poisoned \"btScalar\""
    "DetourThroughTheSystemFolder|recastnavigation/DetourNavMesh.h|poisoned \"dt"
    "Recast|Recast.h|Recast\\.h: No such file")
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 name)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  file(WRITE ${wall_probe_dir}/${name}.cpp "#include \"CoreMinimal.h\"\n#include <${header}>\n")
  add_library(BackendWallProbe${name} OBJECT EXCLUDE_FROM_ALL ${wall_probe_dir}/${name}.cpp)
  target_link_libraries(BackendWallProbe${name} PRIVATE Lumetrix_VR)
  add_test(NAME BackendWall.ModuleCannotInclude${name}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target BackendWallProbe${name})
  # Probes build one at a time: two builds in one tree would race.
  set_tests_properties(BackendWall.ModuleCannotInclude${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "${expected}" RESOURCE_LOCK pelmora_build_tree TIMEOUT 300)
endforeach()
