#pragma once
// The engine's mesh files: its own ".dex" (one mesh, packed little-endian,
// names in the Windows ANSI code page) and the import of 3D Studio ".3ds"
// scenes (triangle meshes, lights, cameras and the keyframer's hierarchy).
// A loaded mesh is cleaned and compacted into the first gap that fits.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/runtime/atomic_file.h"
#include "platform/runtime/result.h"
#include "viewer3d/engine/engine.h"

namespace dorva::viewer3d {

// Errors the readers show beside the engine's own.
inline constexpr const char* kShortFileText = "Input past end of file";
inline constexpr const char* kBadFormatText = "Invalid file format";

// The mesh's number, or 0 when the file is missing or its counts do not fit
// the pools (one message, nothing changed). A file shorter than its counts
// gives the whole vertices and faces it holds, with one message.
int LoadMeshFile(Engine& e, const std::filesystem::path& path);
// The same over the file's bytes. A coordinate or reflectivity that is not a
// finite number refuses the whole file ("Invalid file format", nothing changed).
int LoadMeshBytes(Engine& e, std::span<const uint8_t> bytes);
// Writes the mesh through a new file renamed over the old one: a failed
// save leaves the old file as it was (no caller).
Status SaveMeshFile(const Engine& e, int mesh, const std::filesystem::path& path,
                    const AtomicWriteOptions& options = {});
// The bytes of a mesh as a ".dex" file.
std::vector<uint8_t> MeshFileBytes(const Engine& e, int mesh);

// A mesh just read, compacted into the first gap that fits when a copy of it
// fits the pools; its new number.
int PlaceLoadedMesh(Engine& e, int mesh);

// Imports what the file holds; a damaged chunk ends the import there, what
// was read before it stays.
void Load3DS(Engine& e, const std::filesystem::path& path);
// The same over the file's bytes; false when a damaged chunk (a length
// below 6 or past its parent, data past its chunk, a number that is not
// finite) ended it, after the one message.
bool Load3DSBytes(Engine& e, std::span<const uint8_t> bytes);

}  // namespace dorva::viewer3d
