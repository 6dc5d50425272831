#pragma once

// Read before every file of the build except the physics and navigation back end's own
// (CMakeLists.txt): the back end's libraries stay behind it. Their include folders are the
// back end's alone, and these names make a header of theirs fail to compile anywhere else,
// even when reached through the system folder (<bullet/...>, <recastnavigation/...>).
// Speak Phys:: data through Physics/Backend's headers instead.

#pragma GCC poison btScalar b3Scalar btVector3 btTransform btCollisionObject btCollisionShape btCollisionWorld
#pragma GCC poison btDynamicsWorld btRigidBody btDbvt
#pragma GCC poison rcContext rcConfig rcHeightfield rcPolyMesh rcAlloc
#pragma GCC poison dtStatus dtNavMesh dtNavMeshQuery dtPolyRef dtQueryFilter dtAlloc duDebugDraw
