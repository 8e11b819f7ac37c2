#pragma once
// A rough directory: one folder holding the image series ("<slot>.jpg"),
// the rough object ("1.3dd") and the fit results ("<n>.dat", one stone
// record each) of one rough. The save writes into a temporary folder beside
// the target and moves in only when all is written, replacing only the
// kinds of file it writes, so a failure or a stop leaves the folder as it
// was and a later load never mixes two stones.
#include <filesystem>
#include <string>

#include "acquisition/picture_host.h"
#include "acquisition/image_store.h"
#include "common/shared_state.h"
#include "platform/image/dib_section.h"
#include "platform/operator/operator.h"
#include "platform/runtime/path_layer.h"

namespace dorva::acquisition {

inline constexpr char kRoughFilter[] = "Rough Directories (*.rgh)|*.*|All Files (*.*)|*.*";
inline constexpr char kRoughDataFilter[] =
    "3D image data, shape file (*.3dd;*.shp))|*.3dd;*.shp|3D image data(*.3dd)|*.3dd|Shape file (*.shp)|*.shp";
inline constexpr char kRoughDataTitle[] = "Select any file in the folder that contains the images";
inline constexpr char kDeleteHint[] = "Try to Remove through Windows Explorer or by [Deltree xxx ] ";
inline constexpr char kSavingData[] = " Saving Datas .... Please Wait ";
inline constexpr char kLoadingData[] = " Loading Datas .... Please Wait ";
inline constexpr char kCreateFolderQuestion[] = "Create new folder ?";
inline constexpr char kOverwriteQuestion[] = "Want to overwrite all files ?";
inline constexpr int kStoneRecordBytes = 1608;

// What the rough directory needs of the fitting window, the records room
// and the main window.
class RoughDirectoryHost : public PictureHost {
 public:
  // The fitting window: its image loading (which leaves the current folder
  // at the images' folder), "&Open", "Sa&ve Object As ...", "Restore",
  // "Shape Ref", a new result, and the tool bar's result list.
  virtual void LoadImages() = 0;
  virtual void OpenRough() = 0;
  virtual void SaveRough() = 0;
  virtual void RestoreResult() = 0;
  virtual void ShapeRef() = 0;
  virtual void AddResult(float& yield) = 0;
  virtual int ResultCount() const = 0;
  virtual void SelectResult(int index) = 0;
  virtual void ClearResults() = 0;
  // The records room: StoneRecordOut from the current plan; StoneRecordIn
  // into the plan slot it names.
  virtual void BuildStoneRecord() = 0;
  virtual void UnpackStoneRecord() = 0;
  // The main window's status line (empty: hidden).
  virtual void ShowStatus(const std::string& /*text*/) {}
};

// Writes result i of the list as record 1 of "<i+1>.dat" in folder, each
// restored into the plan first; then entry 0 is restored into plan 0. An
// error names the file; AbortRequest stops it after the entry it is set at.
Status WriteFitResults(SharedState& s, RoughDirectoryHost& host, const std::filesystem::path& folder);

class RoughDirectory {
 public:
  RoughDirectory(SharedState& state, PathLayer& paths, Operator& op, ImageStore& store, image::cDIBSection& dib,
                 RoughDirectoryHost& host)
      : s_(state), paths_(paths), op_(op), store_(store), dib_(dib), host_(host) {}

  // op: 0 images and data, 1 images, 2 data (saves); 3 images and data,
  // 4 images, 5 data (loads); 6 the delete hint.
  void ShowRoughDirectoryDialog(int op);
  // Reads "1.dat", "2.dat", ... of folder into the result list until the
  // first gap; entry 0 is restored into plan 0 after.
  // A copy: what a record unpacks may change the current folder.
  void LoadFitResults(std::filesystem::path folder);

 private:
  void Save(int op);
  void Load(int op);
  // The series as "<slot>.jpg" into folder; an error names the slot's file.
  Status WriteSeries(const std::filesystem::path& folder);
  void Fail(const std::filesystem::path& folder, const std::string& reason);

  SharedState& s_;
  PathLayer& paths_;
  Operator& op_;
  ImageStore& store_;
  image::cDIBSection& dib_;
  RoughDirectoryHost& host_;
};

// Files of the kinds a rough directory save writes.
bool IsSeriesFile(const std::filesystem::path& name);
bool IsResultFile(const std::filesystem::path& name);
bool IsRoughObjectFile(const std::filesystem::path& name);

}  // namespace dorva::acquisition
