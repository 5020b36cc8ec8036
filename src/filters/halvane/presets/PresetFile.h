#pragma once
// Preset files: one light effect with its picture, kept as an XML document
// whose document type and root element are "Halvane_Preset", version "2.0".
// The file functions report a failure as an untranslated text ending in a
// line feed, returned beside their result and logged as a warning; they
// never throw, and a failed read leaves the caller's record or picture as
// it was.

#include "filters/halvane/elements/LightElement.h"
#include "worker/RectT.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace Orbel::Document::Filters::ns_Halvane {

// One preset in memory. Copies share the element list until one changes it.
struct PresetInfo {
  QString name;
  QPixmap thumbnail;
  Orbel::Detail::PointT<double> lightPos;
  Orbel::Detail::PointT<double> focusPos;
  Orbel::Detail::PointT<double> rootScale;
  double layerFlatten = 0.0; // x scale over y scale when the preset was saved
  double layerAngle = 0.0;   // the effect's rotation, degrees
  double layerOpacity = 0.0;
  qint32 layerMode = 0;
  double globBright = 0.0;
  QColor globHeat;
  QColor globGlow;
  QList<LightElement> elements;

  PresetInfo() { reset(); }
  // Every field to its default: the name "Defaults", no picture, the
  // effect's start placement and colours, Pass Through, no elements.
  void reset();
};

// Reads and validates a whole preset; on success replaces *preset.
bool ReadPresetFile(const QString& path, PresetInfo* preset, QString* error);
// Reads only the picture, found where the writer puts it (the first child
// of the first child of the root); on success replaces *thumbnail.
bool ReadPresetThumbnail(const QString& path, QPixmap* thumbnail, QString* error);
// Writes the preset in place of the file's content. The new content goes to
// a temporary file that replaces the old one only when it was written
// whole, so a failed save never destroys the preset it was to replace.
bool WritePresetFile(const QString& path, const PresetInfo& preset, QString* error);

// The reading and writing steps, each on one XML stream. A reading step
// reports a malformed file by raising the reader's error, which stops the
// reader at once.
class PresetXml {
public:
  // The root's version, read from the head of the file only; empty, with
  // the error set, on failure. The preset library lists a file only when
  // this is "2.0".
  static QString openAndCheck(const QString& path, QString* error);

  explicit PresetXml(QXmlStreamReader* reader) : reader_(reader) {}
  explicit PresetXml(QXmlStreamWriter* writer) : writer_(writer) {}

  QString checkHeader();
  bool readPreset(PresetInfo* preset);
  void readInfo(PresetInfo* preset);
  void readElement(LightElement* element);
  // True when a picture was found and decoded into *thumbnail.
  bool readThumbnail(QPixmap* thumbnail);
  // At the start of an `image` element: decodes its PNG into *thumbnail
  // (left as it was when there is none) and reads on to the element's end.
  bool readImage(QPixmap* thumbnail);

  void writeDocument(const PresetInfo& preset);
  void writeInfo(const PresetInfo& preset);
  void writeElement(const LightElement& element);

  // The value syntaxes of the file.
  static Orbel::Detail::PointT<double> parsePoint(const QString& text);
  static QColor parseColor(const QString& text);
  static double parseReal(const QString& text);
  static int parseInt(const QString& text);
  static bool parseBool(const QString& text);
  static QString formatReal(double value);
  static QString formatPoint(const Orbel::Detail::PointT<double>& point);
  static QString formatColor(const QColor& color);
  // The first descriptor of the list with this name and type, or null.
  static const LightElementParam* findParam(const QList<LightElementParam>& list,
                                            const QString& name, int type);

  // Limits on what a file may make the reader build. A preset holds tens of
  // elements and a picture of a few hundred pixels a side; anything far
  // beyond is refused rather than allowed to exhaust memory.
  static constexpr qint64 kMaxFileBytes = 32 << 20;
  static constexpr int kMaxElements = 10000;
  static constexpr int kMaxThumbnailSide = 4096;

private:
  QXmlStreamReader* reader_ = nullptr;
  QXmlStreamWriter* writer_ = nullptr;
};

} // namespace Orbel::Document::Filters::ns_Halvane
