#pragma once
// A printed PDF as a test reads it: the first page's text, where a word
// stands (points from the top-left), and the page rendered as a PNG.
// Header-only: only window tests that link QtPdf include it.
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace dorva::test {

class PdfPage {
 public:
  explicit PdfPage(const std::filesystem::path& file) : doc_(std::make_unique<QPdfDocument>()) {
    ok_ = doc_->load(QString::fromStdString(file.string())) == QPdfDocument::Error::None && doc_->pageCount() > 0;
    if (ok_) text_ = doc_->getAllText(0).text();
  }
  bool ok() const { return ok_; }
  int pages() const { return ok_ ? doc_->pageCount() : 0; }
  std::string text() const { return text_.toStdString(); }
  bool Has(const std::string& s) const { return text_.contains(QString::fromStdString(s)); }
  // The top-left corner of the n-th (0-based) occurrence of s, in points.
  std::optional<QPointF> Where(const std::string& s, int n = 0) {
    int from = 0, index = -1;
    for (int i = 0; i <= n; ++i) {
      index = text_.indexOf(QString::fromStdString(s), from);
      if (index < 0) return std::nullopt;
      from = index + 1;
    }
    const QPdfSelection sel = doc_->getSelectionAtIndex(0, index, static_cast<int>(s.size()));
    if (!sel.isValid()) return std::nullopt;
    return sel.boundingRectangle().topLeft();
  }
  QSizeF size() const { return doc_->pagePointSize(0); }
  // The page at dpi dots per inch.
  QImage Render(double dpi) {
    const QSizeF pt = size();
    return doc_->render(0, QSize(static_cast<int>(pt.width() * dpi / 72), static_cast<int>(pt.height() * dpi / 72)));
  }

 private:
  std::unique_ptr<QPdfDocument> doc_;
  bool ok_ = false;
  QString text_;
};

}  // namespace dorva::test
