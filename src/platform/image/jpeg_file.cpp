/*
 * Turns sections into JPEG bytes and back through libjpeg, and writes those bytes to files. A
 * fatal library error arrives in a callback that must not return, so Compress and Decompress each
 * set a jump point, note the stage they have reached and return it when a jump lands there. Both
 * ways of saving go through Encode; loading a file reads it whole and goes on as loading from
 * memory. Each run has its own ErrorManager, which keeps the library's code and text for the
 * caller.
 */
#include "platform/image/jpeg_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/runtime/atomic_file.h"

extern "C" {
#include <jpeglib.h>
}

namespace dorva::image {

namespace {

// pub has to stay the first member: the library holds only a pointer to it, and OnError casts that
// pointer back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  int code;
  char text[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, while cinfo still describes the error. Returning instead
// would let the library go on after a fatal error.
void OnError(j_common_ptr cinfo) {
  auto* m = reinterpret_cast<ErrorManager*>(cinfo->err);
  m->code = m->pub.msg_code;
  (*m->pub.format_message)(cinfo, m->text);
  std::longjmp(m->jump, 1);
}
// Warnings and traces are dropped and stop nothing, so data the library can patch up still counts
// as decoded.
void OnMessage(j_common_ptr, int) {}

// Which step of a library run failed.
enum Stage : int { kDone = 0, kInit = 1, kHeader = 2, kData = 3 };

void InstallErrors(ErrorManager* err, jpeg_error_mgr*& slot) {
  // jpeg_std_error fills in every handler, so the two replacements have to come after it.
  slot = jpeg_std_error(&err->pub);
  err->pub.error_exit = OnError;
  err->pub.emit_message = OnMessage;
  err->code = 0;
  err->text[0] = 0;
}

// The library jumps out of its errors, so these two hold only trivial locals.
int Compress(ErrorManager* err, const uint8_t* bits, int width, int height, int stride, int quality,
             unsigned char** out, unsigned long* size) {
  jpeg_compress_struct cinfo;
  // volatile, since a plain local changed after setjmp has no certain value once longjmp comes
  // back.
  volatile int stage = kInit;
  InstallErrors(err, cinfo.err);
  if (setjmp(err->jump)) {
    jpeg_destroy_compress(&cinfo);
    return stage;
  }
  // An error in this call still finds kInit, which tells a library that could not start from a
  // picture that could not be encoded.
  jpeg_create_compress(&cinfo);
  stage = kData;
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_EXT_BGR;
  // The defaults depend on the input colour space, so that is set first; they also reset the
  // quality, so that is set after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // The library advances next_scanline with each row written. With height 3, scanline 0 takes
  // stored row 2 and scanline 2 takes stored row 0.
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are stored bottom-up; the file gets the top row first.
    JSAMPROW row = const_cast<JSAMPROW>(bits + static_cast<size_t>(height - 1 - static_cast<int>(cinfo.next_scanline)) * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return kDone;
}

int Decompress(ErrorManager* err, const uint8_t* data, size_t size, cDIBSection* dib) {
  jpeg_decompress_struct cinfo;
  volatile int stage = kInit;
  InstallErrors(err, cinfo.err);
  if (setjmp(err->jump)) {
    jpeg_destroy_decompress(&cinfo);
    return stage;
  }
  jpeg_create_decompress(&cinfo);
  stage = kHeader;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // Reading the header picks a default output colour space, so this choice holds only when made
  // after it and before the start.
  cinfo.out_color_space = JCS_EXT_BGR;  // grey files come out as three equal bytes
  stage = kData;
  jpeg_start_decompress(&cinfo);
  // The output size is settled by the start call, so the section is made only now. A refusal here
  // is not a library error: err.code stays 0.
  if (!dib->Create(static_cast<int32_t>(cinfo.output_width), static_cast<int32_t>(cinfo.output_height))) {
    jpeg_destroy_decompress(&cinfo);
    return kData;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = dib->TopRow(static_cast<int32_t>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return kDone;
}

std::string CodeText(const ErrorManager& err) { return std::to_string(err.code); }

// Encodes, or gives the failed stage (init failures are for the caller to raise).
int Encode(const cDIBSection& dib, int quality, std::vector<uint8_t>& bytes, ErrorManager& err) {
  unsigned char* out = nullptr;
  unsigned long size = 0;
  int stage = Compress(&err, dib.DIBSectionBitsPtr(), dib.Width(), dib.Height(), dib.BytesPerScanLine(),
                       quality, &out, &size);
  // Copied before the free, as the library's malloc buffer is ours to release. After a failed
  // stage bytes stays as it was.
  if (stage == kDone) bytes.assign(out, out + size);
  std::free(out);
  return stage;
}

// Temporary file and rename, no flush to disk: for files rewritten every frame.
Status WriteScratch(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temp = file;
  temp += ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FileErrorFromErrno(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write of 0 bytes is taken as a full disk, so the loop cannot spin without progress.
    if (n <= 0) {
      int err = n < 0 ? errno : ENOSPC;
      ::close(fd);
      ::unlink(temp.c_str());
      return FileErrorFromErrno(err);
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), file.c_str()) != 0) {
    // Kept before unlink can change errno.
    int err = errno;
    ::unlink(temp.c_str());
    return FileErrorFromErrno(err);
  }
  return Success();
}

}  // namespace

std::vector<uint8_t> SaveJpegToMemory(const cDIBSection& dib, int quality) {
  ErrorManager err;
  std::vector<uint8_t> bytes;
  // The library has not run yet, so a fixed 0 stands where its code would be.
  if (dib.empty()) throw JpegLibraryError("Failed to save to JPG 0");
  int stage = Encode(dib, quality, bytes, err);
  if (stage == kInit) throw JpegLibraryError(kJpegInitFailed + CodeText(err));
  if (stage != kDone) throw JpegLibraryError("Failed to save to JPG " + CodeText(err));
  return bytes;
}

Status WriteJpegFile(const cDIBSection& dib, const std::filesystem::path& file, int quality, bool durable) {
  ErrorManager err;
  std::vector<uint8_t> bytes;
  if (dib.empty()) return Fail("no picture to save");
  int stage = Encode(dib, quality, bytes, err);
  if (stage == kInit) throw JpegLibraryError(kJpegInitFailed + CodeText(err));
  if (stage != kDone) return Fail(err.text, err.code);

  struct stat old {};
  // Asked before the write, since afterwards the name leads to the new file.
  bool existed = ::stat(file.c_str(), &old) == 0;
  Status written = durable ? WriteFileAtomic(file, std::span<const uint8_t>(bytes)) : WriteScratch(file, bytes);
  if (!written) return written;
  if (existed) {
    // The replaced file's times and mode stay with the name.
    timespec times[2] = {old.st_atim, old.st_mtim};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    ::chmod(file.c_str(), old.st_mode & 07777);
  }
  return Success();
}

bool SaveJpegFile(const cDIBSection& dib, const std::filesystem::path& file, int quality, Operator& op,
                  int16_t& abortRequest, bool durable) {
  // An init failure does not come back as false: it passes through as JpegLibraryError, with no
  // warning shown and abortRequest untouched.
  if (WriteJpegFile(dib, file, quality, durable)) return true;
  op.Message({kJpegSaveWarning, "", Buttons::Ok, Icon::Exclamation, 1});
  abortRequest = -1;
  return false;
}

Result<cDIBSection> LoadJpegFromMemory(std::span<const uint8_t> data) {
  ErrorManager err;
  cDIBSection dib;
  // Empty data is refused by jpeg_mem_src when the stage is already kHeader, so it ends as "Failed
  // to read JPG".
  int stage = Decompress(&err, data.data(), data.size(), &dib);
  switch (stage) {
    case kDone: return dib;
    case kInit: return Fail(kJpegInitFailed + CodeText(err), kJpegLibraryError);
    case kHeader: return Fail("Failed to read JPG", kJpegLibraryError);
    default: return Fail("Cannot read Image Data from file.", kJpegLibraryError);
  }
}

Result<cDIBSection> LoadJpegFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // (A folder opens, then throws when read.)
  if (!in || !std::filesystem::is_regular_file(file, ec)) return Fail("Failed to read JPG", kJpegLibraryError);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LoadJpegFromMemory(data);
}

}  // namespace dorva::image
