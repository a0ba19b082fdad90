#include "Svg.h"

#include "RequestText.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kevhost {

namespace {

constexpr double kMargin = 10;  // around the sheet, in sheet units
constexpr double kPixelsPerUnit = 3;
constexpr double kText = 4;  // label height, in sheet units

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

class Picture {
 public:
  Picture(double width, double height) : _width(width), _height(height) {
    Rect(0, width, 0, height, "#000000", "none", 0.6, "");
  }

  // A rectangle in sheet coordinates (y upwards).
  void Rect(double xmin, double xmax, double ymin, double ymax, const char* stroke,
            const char* fill, double strokeWidth, const char* dash) {
    const double x = std::min(xmin, xmax), y = std::max(ymin, ymax);
    _svg += "<rect x=\"" + Num(x) + "\" y=\"" + Num(_height - y) + "\" width=\"" +
            Num(std::fabs(xmax - xmin)) + "\" height=\"" + Num(std::fabs(ymax - ymin)) +
            "\" stroke=\"" + stroke + "\" fill=\"" + fill +
            "\" fill-opacity=\"0.12\" stroke-width=\"" + Num(strokeWidth) + "\"" +
            (*dash ? std::string(" stroke-dasharray=\"") + dash + "\"" : "") + "/>\n";
  }
  // A box reduced to a point: a small cross.
  void Point(double x, double y, const char* colour) {
    for (const auto& [dx, dy] : {std::pair{1.5, 1.5}, {1.5, -1.5}})
      _svg += "<line x1=\"" + Num(x - dx) + "\" y1=\"" + Num(_height - y + dy) + "\" x2=\"" +
              Num(x + dx) + "\" y2=\"" + Num(_height - y - dy) + "\" stroke=\"" + colour +
              "\" stroke-width=\"0.5\"/>\n";
  }
  // A label at the top left of a box, moved down a line at a time while it
  // would cover a label placed before.
  void BoxLabel(double x, double top, const std::string& text, const char* colour) {
    const double width = 0.6 * kText * static_cast<double>(text.size()), height = kText + 0.8;
    double y = top - kText;
    const auto covers = [&](const std::array<double, 4>& r) {
      return x < r[1] && r[0] < x + width && y - 0.8 < r[3] && r[2] < y - 0.8 + height;
    };
    for (int tries = 0; tries < 12 && std::any_of(_labels.begin(), _labels.end(), covers); ++tries)
      y -= height;
    _labels.push_back({x, x + width, y - 0.8, y - 0.8 + height});
    Label(x, y, text, colour);
  }
  // A label whose baseline starts at a sheet point.
  void Label(double x, double y, const std::string& text, const char* colour) {
    _svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(_height - y) + "\" font-size=\"" + Num(kText) +
            "\" fill=\"" + colour + "\">" + XmlText(text) + "</text>\n";
  }
  // A line of the legend below the sheet, for answers that have no place on it.
  void Legend(const std::string& text, const char* colour) {
    _svg += "<text x=\"0\" y=\"" + Num(_height + kMargin + (++_legendLines) * (kText + 1.5)) +
            "\" font-size=\"" + Num(kText) + "\" fill=\"" + colour + "\">" + XmlText(text) +
            "</text>\n";
  }
  // What follows, up to EndGroup, belongs to request `index`: the page links it with its row.
  void BeginGroup(int index) {
    _svg += "<g class=\"box\" data-request=\"" + std::to_string(index) + "\">\n";
  }
  void EndGroup() { _svg += "</g>\n"; }
  // The whole picture, tall enough for the legend below the sheet.
  std::string Finish() const {
    const double w = _width + 2 * kMargin;
    const double h = _height + 2 * kMargin + (_legendLines + 1) * (kText + 1.5);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w * kPixelsPerUnit) +
           "\" height=\"" + Num(h * kPixelsPerUnit) + "\" viewBox=\"" + Num(-kMargin) + " " +
           Num(-kMargin) + " " + Num(w) + " " + Num(h) +
           "\" font-family=\"sans-serif\">\n<rect x=\"" + Num(-kMargin) + "\" y=\"" +
           Num(-kMargin) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" fill=\"#ffffff\"/>\n" + _svg + "</svg>\n";
  }

 private:
  double _width, _height;
  std::string _svg;
  std::vector<std::array<double, 4>> _labels;  // xmin, xmax, ymin, ymax of the box labels placed
  int _legendLines = 0;
};

std::string AnswerText(const RequestResult& r) {
  std::string text = r.object + ": " + ResultText(r);
  if (!r.draftingView.empty() && r.draftingView != r.object) text += " (in " + r.draftingView + ")";
  return text;
}

}  // namespace

// Boxes are in the coordinates of the object's drafting view, which in this
// platform are the sheet's (the coordinate converter maps model points onto
// the sheet through the view's placement), so they are drawn where they are.
std::string RenderSvg(const Scene& scene, const RunResult& run) {
  Picture picture(scene.sheetSize[0], scene.sheetSize[1]);
  picture.Legend(
      "dashed blue: drafting view frames; boxes: green S_OK, orange S_FALSE, red a failure",
      "#444444");
  for (const ObjectSpec& o : scene.objects) {
    if (!o.frame) continue;
    const auto& [xmin, xmax, ymin, ymax] = *o.frame;
    picture.Rect(xmin, xmax, ymin, ymax, "#1f4e99", "none", 0.5, "3 1.5");
    picture.Label(xmin + 1, ymax + 1.5, o.id, "#1f4e99");
  }
  for (const RequestResult& r : run.requests) {
    if (r.operation != "ComputeViewBox") continue;
    const Json& box =
        r.answer.out.is_object() && r.answer.out.contains("box") ? r.answer.out["box"] : Json();
    picture.BeginGroup(r.index);
    if (!box.is_array()) {
      picture.Legend(AnswerText(r) + " (no box)", ColourOf(r));
      picture.EndGroup();
      continue;
    }
    const double xmin = box[0], xmax = box[1], ymin = box[2], ymax = box[3];
    if (xmin == xmax && ymin == ymax) {
      picture.Point(xmin, ymin, ColourOf(r));
    } else {
      picture.Rect(xmin, xmax, ymin, ymax, ColourOf(r), ColourOf(r), 0.4, "");
    }
    picture.BoxLabel(std::min(xmin, xmax) + 0.8, std::max(ymin, ymax), AnswerText(r), ColourOf(r));
    picture.EndGroup();
  }
  return picture.Finish();
}

}  // namespace kevhost
