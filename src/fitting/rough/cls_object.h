#pragma once
// The rough: a stack of horizontal outlines from the top down to the base,
// with its description, scale and the best-diameter placements found for it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fitting/rough/cls_plane.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/result.h"

namespace dorva::fitting {

// One best-diameter placement as the rough file carries it ("20" record);
// the fit results class maps its own fields onto these.
struct BestDiameterPlacement {
  int16_t ShiftX = 0, ShiftY = 0, ShiftZ = 0;
  int16_t RotationX = 0, RotationY = 0, RotationZ = 0;
  float Enlargement = 0;
};

class clsObject {
 public:
  std::string ObjectName;  // UTF-8 in memory, Windows-1252 in the file
  std::string Comments;
  std::string SourceDir;
  int16_t PlaneHeight = 0;
  float offset = 0;
  float calibration = 1;  // mm per picture unit
  float Density = 1;      // weight per cubic mm

  std::vector<PlaneRef>& Planes() { return planes_; }
  const std::vector<PlaneRef>& Planes() const { return planes_; }
  std::vector<BestDiameterPlacement>& BestDiameters() { return best_; }
  const std::vector<BestDiameterPlacement>& BestDiameters() const { return best_; }
  bool HasBestDiameters() const { return !best_.empty(); }

  const std::string& Filename() const { return filename_; }

  // Cubic mm: the cached sum of plane areas x PlaneHeight (cubic picture
  // units, filled on first use) times calibration cubed.
  float Volume() const;
  // Stores value (cubic picture units) as the cache.
  void SetVolume(float cubicUnits) {
    volumeCache_ = cubicUnits;
    volumeCached_ = true;
  }
  bool VolumeCached() const { return volumeCached_; }
  float VolumeCache() const { return volumeCache_; }
  float Weight() const { return Volume() * Density; }

  int16_t MaxY() const;  // Y of the top plane, 0 without planes
  int16_t MinY() const;  // Y of the base plane

  // Clones of the planes in order with the same name, comments, plane height
  // and folder; scale, density, placements and the volume cache start fresh.
  std::shared_ptr<clsObject> Clone() const;

  // The rough object file. Load reads into this rough; a failure keeps what
  // was read so far and tells why, with the line (the caller raises its stop
  // flag on it). Save writes a new file and renames it over the old one,
  // which is kept as "<name>.bak".
  // options: the write hook for tests; the backup is always kept.
  Status SaveToFile(const std::filesystem::path& name, AtomicWriteOptions options = {});
  Status LoadFromFile(const std::filesystem::path& name);
  // The bytes SaveToFile writes.
  std::string FileBytes() const;
  // Reads file bytes (LoadFromFile without the disk).
  Status ReadBytes(std::string_view bytes);

 private:
  std::vector<PlaneRef> planes_;
  std::vector<BestDiameterPlacement> best_;
  std::string filename_;
  mutable float volumeCache_ = 0;
  mutable bool volumeCached_ = false;
};

using RoughRef = std::shared_ptr<clsObject>;

}  // namespace dorva::fitting
