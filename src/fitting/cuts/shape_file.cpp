// Saving and loading a cut model as a ".shp" shape file.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/cuts/shape_fields.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/legacy_error.h"

namespace dorva::fitting {

namespace fs = std::filesystem;
using shape_fields::Field;
using shape_fields::FieldStream;
using shape_fields::NumberStatus;
using shape_fields::RealText;

std::string ShapeFileFault::Text() const {
  std::string text = path.string();
  if (line > 0) text += ", line " + std::to_string(line) + ", field " + std::to_string(field);
  return text + ": " + reason;
}

namespace {

constexpr int kAccessError = 75;

// Brings an angle into -180 to 180 by whole turns, however far out it is: 725 goes to 365 and then
// to 5. Both 180 and -180 stay as they are.
int16_t WrapWhole(int16_t degrees) {
  int v = degrees;
  while (v > 180) v -= 360;
  while (v < -180) v += 360;
  return static_cast<int16_t>(v);
}
// Used when reading the file breaks off, and in SaveError for every errno that has no case of its
// own.
constexpr int kDeviceError = 57;

// LoadFromFile takes values by position, so the order within each record here has to match the
// order it reads them in. A pear starts with the line "S1",3 and its tag is the only quoted part.
std::string ShapeFileText(const clsPreDefObject& m) {
  std::string out;
  auto line = [&out](std::string_view tag, std::initializer_list<std::string> values) {
    out += '"';
    out += tag;
    out += '"';
    for (const std::string& v : values) {
      out += ',';
      out += v;
    }
    out += "\r\n";
  };
  auto whole = [](int16_t v) { return std::to_string(v); };
  line("S1", {whole(m.ShapeType())});
  // A corner that was never set is written as an empty field.
  line("S2", {RealText(m.MaxRadius()), RealText(m.AspectRatio()), RealText(m.TopAngle()), RealText(m.BottomAngle()),
              RealText(m.Girdle()), RealText(m.CrownHeight()), m.CornerIsSet() ? RealText(m.Corner()) : std::string()});
  if (m.TaperAngle() > 0.0f) line("S3", {RealText(m.TaperAngle())});
  line("S4", {RealText(m.S4Value())});
  line("S10", {whole(m.RotationX()), whole(m.RotationY()), whole(m.RotationZ())});
  line("S11", {whole(m.ShiftX()), whole(m.ShiftY()), whole(m.ShiftZ())});
  line("S12", {RealText(m.Enlargement())});
  return out;
}

// The message names the file the caller asked for, not the temporary one the failing call may have
// worked on.
Error SaveError(const fs::path& path, int err) {
  int code = kDeviceError;
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      code = vb::kDiskFull;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      code = vb::kPermissionDenied;
      break;
    case ENOENT:
    case ENOTDIR:
      code = vb::kPathNotFound;
      break;
    default:
      break;
  }
  return Error{code, path.string() + ": " + std::strerror(err)};
}

// Reads the values of one record, keeping where it stopped.
class RecordReader {
 public:
  // Keeps references to the stream and the path, so both must outlive the reader. The stream is
  // shared with LoadFromFile, which takes the tags from it.
  RecordReader(FieldStream& fields, const fs::path& path) : fields_(fields), path_(path) {}

  bool Single(float& value) { return Number(value, false); }
  bool Int16(int16_t& value) { return Number(value, true); }

  // Meaningful only after Single or Int16 has returned false.
  const ShapeFileFault& fault() const { return fault_; }

 private:
  template <typename T>
  bool Number(T& value, bool whole) {
    // The stream doesn't stop at the end of a record. If the S1 line has no value, the next field
    // is the tag of the following line, and the load fails with "S2" is not a number.
    const std::optional<Field> field = fields_.Next();
    if (!field) {
      // There is no field to point at, so the position given is one past the last field read.
      return Fail(vb::kInputPastEnd, fields_.lastLine(), fields_.lastIndex() + 1,
                  "the file ends inside a record (Input past end of file)");
    }
    NumberStatus status;
    // The two parsers take references to different types, so the branch has to be chosen at
    // compile time for each T.
    if constexpr (std::is_same_v<T, int16_t>) {
      status = shape_fields::ParseInt16(field->text, value);
    } else {
      status = shape_fields::ParseSingle(field->text, value);
    }
    if (status == NumberStatus::kNotANumber) {
      return Fail(vb::kTypeMismatch, field->line, field->index, "\"" + field->text + "\" is not a number");
    }
    if (status == NumberStatus::kOutOfRange) {
      return Fail(vb::kOverflow, field->line, field->index,
                  field->text + (whole ? " is outside the 16-bit whole numbers" : " is outside the single range"));
    }
    return true;
  }

  // Returning false lets Number hand the result straight on and lets callers chain reads with ||,
  // where the first failure stops the rest and its fault is kept.
  bool Fail(int code, int line, int field, std::string reason) {
    fault_ = ShapeFileFault{code, path_, line, field, std::move(reason)};
    return false;
  }

  FieldStream& fields_;
  const fs::path& path_;
  ShapeFileFault fault_;
};

// Returns nullopt on success, and bytes is assigned only then.
std::optional<ShapeFileFault> ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return ShapeFileFault{vb::kFileNotFound, path, 0, 0, "File not found"};
  // On POSIX systems a directory can often be opened for reading and fails only at the first read,
  // so it is turned away before the open.
  if (fs::is_directory(st)) return ShapeFileFault{kAccessError, path, 0, 0, "Path/File access error"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return ShapeFileFault{kAccessError, path, 0, 0, "Path/File access error"};
  std::ostringstream buffer;
  // An empty file sets the fail state of buffer, not the bad state of in, so it comes back as
  // empty text and LoadFromFile reports that it holds no record.
  buffer << in.rdbuf();
  if (in.bad()) return ShapeFileFault{kDeviceError, path, 0, 0, "Device I/O error"};
  bytes = std::move(buffer).str();
  return std::nullopt;
}

}  // namespace

// Writes everything to a temporary file, flushes it and then renames it over the target, so an
// earlier file at path stays whole until the new one is complete.
Status clsPreDefObject::SaveToFile(const fs::path& path) const {
  const std::string bytes = ShapeFileText(*this);
  fs::path temp = path;
  // The suffix keeps the temporary file in the target's own directory (a.shp.tmp beside a.shp),
  // since rename can't cross file systems.
  temp += ".tmp";
  // A nonzero SaveFault makes its step fail without the system call being made; the same holds for
  // the write, fsync and rename below.
  if (const int injected = SaveFault(SaveStep::kOpen)) return SaveError(path, injected);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return SaveError(path, errno);
  std::size_t done = 0;
  int err = 0;
  // write may take only part of the data, so each round goes on from done. An interrupted call is
  // repeated, and a return of 0 counts as a full disk, as the loop might otherwise never end.
  while (done < bytes.size()) {
    const ssize_t n = SaveFault(SaveStep::kWrite) != 0 ? -1 : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // an incomplete file.
  if (err == 0 && (SaveFault(SaveStep::kFsync) != 0 || ::fsync(fd) != 0)) err = errno;
  // close runs after a failed write too, so the descriptor isn't leaked, but its error counts only
  // if nothing failed earlier.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && (SaveFault(SaveStep::kRename) != 0 || ::rename(temp.c_str(), path.c_str()) != 0)) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    // err was saved beforehand because unlink may change errno.
    return SaveError(path, err);
  }
  return Success();
}

Status clsPreDefObject::LoadFromFile(const fs::path& path, ShapeFileFault* fault) {
  // Each failure goes through here, so the caller's fault, when one is given, and the returned
  // Error describe the same thing.
  auto fail = [fault](const ShapeFileFault& f) -> Status {
    if (fault) *fault = f;
    return Error{f.code, f.Text()};
  };
  std::string bytes;
  if (auto f = ReadWholeFile(path, bytes)) return fail(*f);

  FieldStream fields(bytes);
  RecordReader read(fields, path);
  bool any_record = false;
  // Any field that stands where a tag is expected is compared by its text alone. In the line
  // "S9",4,5 the tag and both values each take one round and match nothing. Records may come in
  // any order, and a second S1 replaces the first.
  while (const std::optional<Field> tag = fields.Next()) {
    const std::string& t = tag->text;
    any_record = any_record || t == "S1" || t == "S2" || t == "S3" || t == "S4" || t == "S10" || t == "S11" ||
                 t == "S12";
    if (t == "S1") {
      int16_t code = 0;
      if (!read.Int16(code)) return fail(read.fault());
      shapeType_ = code;
    } else if (t == "S2") {
      // The first four are stored as read, without the setters, so the
      // file's MaxRadius stands; the other three go through their setters
      // once the record is complete.
      if (!read.Single(maxRadius_) || !read.Single(aspectRatio_) || !read.Single(topAngle_) ||
          !read.Single(bottomAngle_)) {
        return fail(read.fault());
      }
      float girdle = 0, crown = 0, corner = 0;
      if (!read.Single(girdle) || !read.Single(crown) || !read.Single(corner)) return fail(read.fault());
      SetGirdle(girdle);
      SetCrownHeight(crown);
      SetCorner(corner);
    } else if (t == "S3") {
      float taper = 0;
      if (!read.Single(taper)) return fail(read.fault());
      // The writer keeps only a taper above 0: one below would be used once and lost.
      if (taper < 0) {
        return fail(ShapeFileFault{vb::kInvalidProcedureCall, path, tag->line, tag->index + 1,
                                   RealText(taper) + " is below 0, no taper angle"});
      }
      taperAngle_ = taper;
    } else if (t == "S4") {
      if (!read.Single(s4Value_)) return fail(read.fault());
    } else if (t == "S10") {
      int16_t x = 0, y = 0, z = 0;
      // All three values are read before the first setter runs, so a record that breaks off
      // changes none of the angles.
      if (!read.Int16(x) || !read.Int16(y) || !read.Int16(z)) return fail(read.fault());
      // Wrapped whole: a setter's single wrap would move a far angle by 360
      // on every load and save.
      SetRotationX(WrapWhole(x));
      SetRotationY(WrapWhole(y));
      SetRotationZ(WrapWhole(z));
    } else if (t == "S11") {
      int16_t x = 0, y = 0, z = 0;
      if (!read.Int16(x) || !read.Int16(y) || !read.Int16(z)) return fail(read.fault());
      SetShiftX(x);
      SetShiftY(y);
      SetShiftZ(z);
    } else if (t == "S12") {
      float value = 0;
      if (!read.Single(value)) return fail(read.fault());
      enlargement_ = value;  // no SizeChange here: one follows the rebuild
      placement_.SetScaling(value);
    }
    // Anything else, a stray value or an unknown tag, is passed over.
  }
  // An empty or foreign file is no shape, not the default one.
  if (!any_record) return fail(ShapeFileFault{vb::kInputPastEnd, path, 0, 0, "the file holds no shape record"});
  // Built once, after the last record, because the shape code and the dimensions may arrive in
  // either order.
  CreateShape();
  if (SizeChange) SizeChange();
  return Success();
}

}  // namespace dorva::fitting
