#include "Svg.h"

#include "Json.h"
#include "Printable.h"
#include "RequestText.h"
#include "Text.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace kevhost {

namespace {

constexpr double kMargin = 14;  // around the sheet, in sheet units: room for its coordinates
constexpr double kPixelsPerUnit = 3;
constexpr double kText = 4;  // label height, in sheet units
// A label's room: its width per character, wide enough for capitals in a
// broad sans-serif face, and the height of a line.
constexpr double kCharWidth = 0.72 * kText;
constexpr double kLine = kText + 0.8;
constexpr double kCross = 1.5;  // half the size of the cross that marks a point

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// A step of 1, 2 or 5 times a power of ten giving about five marks along `length`.
double MarkStep(double length) {
  const double rough = length / 5;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0})
    if (factor * power >= rough) return factor * power;
  return 10 * power;
}

// Where a label lies on the sheet: left, right, bottom, top.
using Area = std::array<double, 4>;

bool Overlap(const Area& a, const Area& b) {
  return a[0] < b[1] && b[0] < a[1] && a[2] < b[3] && b[2] < a[3];
}

// The labels placed, each listed in every cell that it reaches of a uniform
// grid of cells about a label's size: two labels that overlap share a cell,
// so a new label is compared with those of its own cells alone. Compared
// with every label placed before, 100,000 framed views, whose frames are
// all labelled, took half a minute.
class PlacedAreas {
 public:
  bool Covers(const Area& area) const {
    bool covered = false;
    EachCell(area, [&](uint64_t cell) {
      const auto found = _cells.find(cell);
      if (found == _cells.end()) return false;
      for (uint32_t placed : found->second)
        if (Overlap(area, _areas[placed])) return covered = true;
      return false;
    });
    return covered;
  }
  void Add(const Area& area) {
    const auto index = static_cast<uint32_t>(_areas.size());
    _areas.push_back(area);
    EachCell(area, [&](uint64_t cell) {
      _cells[cell].push_back(index);
      return false;
    });
  }

 private:
  static constexpr double kCellWidth = 16 * kCharWidth, kCellHeight = kLine;

  // A coordinate's row or column of cells. Beyond the grid's bounds (a
  // sheet may be as large as single precision goes) cells merge into the
  // outermost ones, which keeps overlapping labels in a shared cell.
  static uint32_t Slot(double coordinate, double size) {
    constexpr double kLast = 0xFFFFFFFF;
    return static_cast<uint32_t>(
        std::clamp(std::floor(coordinate / size) + 0x80000000, 0.0, kLast));
  }
  // Calls `visit(cell)` for each cell that `area` reaches, until it answers true.
  template <class Visit>
  static void EachCell(const Area& area, Visit&& visit) {
    const uint32_t left = Slot(area[0], kCellWidth), right = Slot(area[1], kCellWidth);
    const uint32_t bottom = Slot(area[2], kCellHeight), top = Slot(area[3], kCellHeight);
    for (uint64_t column = left; column <= right; ++column)
      for (uint64_t row = bottom; row <= top; ++row)
        if (visit(column << 32 | row)) return;
  }

  std::vector<Area> _areas;
  std::unordered_map<uint64_t, std::vector<uint32_t>> _cells;  // the areas in each cell
};

// The smallest area holding `a` and the rectangle from corner x0, y0 to
// corner x1, y1 widened by `pad` on every side.
Area Covering(const Area& a, double x0, double x1, double y0, double y1, double pad) {
  return {std::min({a[0], x0 - pad, x1 - pad}), std::max({a[1], x0 + pad, x1 + pad}),
          std::min({a[2], y0 - pad, y1 - pad}), std::max({a[3], y0 + pad, y1 + pad})};
}

// A picture of a sheet of `width` and `height` whose drawing covers `drawn`
// (sheet coordinates), the sheet and what lies beyond its edges: the legend
// goes below it all, and the picture shows it all.
class Picture {
 public:
  Picture(double width, double height, const Area& drawn)
      : _width(width), _height(height), _drawn(drawn) {
    _svg += "<rect class=\"sheet\" x=\"0\" y=\"0\" width=\"" + Num(width) + "\" height=\"" +
            Num(height) + "\" stroke=\"#000000\" fill=\"none\" stroke-width=\"0.6\"/>\n";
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
  // A box reduced to a point: a small cross, the legend's ×.
  void Point(double x, double y, const char* colour) {
    for (const auto& [dx, dy] : {std::pair{kCross, kCross}, {kCross, -kCross}})
      _svg += "<line x1=\"" + Num(x - dx) + "\" y1=\"" + Num(_height - y + dy) + "\" x2=\"" +
              Num(x + dx) + "\" y2=\"" + Num(_height - y - dy) + "\" stroke=\"" + colour +
              "\" stroke-width=\"0.5\"/>\n";
  }
  // The sheet's size, and its coordinates every MarkStep along the bottom and left edges.
  void Edges() {
    _svg +=
        "<g class=\"edges\" pointer-events=\"none\" fill=\"#666666\" stroke=\"#666666\" "
        "font-size=\"" +
        Num(kText * 0.8) + "\">\n";
    // The size as the scene gave it, in single precision.
    Text(0, _height + 2,
         "sheet " + SingleDigits(static_cast<float>(_width)) + " × " +
             SingleDigits(static_cast<float>(_height)),
         "", "size");
    const double xStep = MarkStep(_width), yStep = MarkStep(_height);
    for (double x = 0; x <= _width + 1e-9; x += xStep) {
      Line(x, 0, x, -1.5);
      Text(x, -1.5 - kText * 0.8, Figure(x), "middle", "");
    }
    for (double y = 0; y <= _height + 1e-9; y += yStep) {
      Line(0, y, -1.5, y);
      Text(-2, y - kText * 0.3, Figure(y), "end", "");
    }
    _svg += "</g>\n";
  }
  // A label for something at the top left corner `x`, `top` of a box
  // reaching down to `bottom`: inside the box, a line lower at a time, then
  // above it, then below it, always inside the sheet, and at the first
  // place that no label placed before covers. Answers false, drawing
  // nothing, when there is no such place; with `always`, it is drawn at the
  // first place whatever it covers.
  bool PlacedLabel(double x, double top, double bottom, const std::string& text, const char* colour,
                   bool always) {
    const double width = kCharWidth * static_cast<double>(Characters(text));
    std::vector<double> baselines;
    for (double y = top - kText; y >= bottom && baselines.size() < 4; y -= kLine)
      baselines.push_back(y);
    if (baselines.empty()) baselines.push_back(top - kText);
    baselines.push_back(top + 1);
    baselines.push_back(bottom - kLine);
    for (double baseline : baselines) {
      const Area area = Inside(x, baseline, width);
      if (!_labels.Covers(area)) return Draw(area, text, colour);
    }
    if (always) Draw(Inside(x, baselines.front(), width), text, colour);
    return always;
  }
  // A line of the legend below the sheet, for answers that have no place on it.
  void Legend(const std::string& text, const char* colour) {
    _svg += "<text x=\"0\" y=\"" + Num(LegendTop() + (++_legendLines) * (kText + 1.5)) +
            "\" font-size=\"" + Num(kText) + "\" fill=\"" + colour + "\">" + XmlText(text) +
            "</text>\n";
  }
  // What follows, up to EndGroup, belongs to request `index`: the page
  // links it with its row, and a pointer resting on it shows `title`.
  void BeginGroup(int index, const std::string& title) {
    _svg += "<g class=\"box\" data-request=\"" + std::to_string(index) + "\">\n<title>" +
            XmlText(title) + "</title>\n";
  }
  void EndGroup() { _svg += "</g>\n"; }
  // The whole picture: what is drawn with a margin around it, and the legend below.
  std::string Finish() const {
    const double x = _drawn[0] - kMargin, y = _height - _drawn[3] - kMargin;
    const double w = _drawn[1] - _drawn[0] + 2 * kMargin;
    const double h = LegendTop() + (_legendLines + 1) * (kText + 1.5) - y;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w * kPixelsPerUnit) +
           "\" height=\"" + Num(h * kPixelsPerUnit) + "\" viewBox=\"" + Num(x) + " " + Num(y) +
           " " + Num(w) + " " + Num(h) + "\" font-family=\"sans-serif\">\n<rect x=\"" + Num(x) +
           "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" fill=\"#ffffff\"/>\n" + _svg + "</svg>\n";
  }

 private:
  // Where the legend's lines start, in picture coordinates (y downwards).
  double LegendTop() const { return _height - _drawn[2] + kMargin; }
  static std::string Figure(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  // The label's area at `x` and `baseline`, moved inside the sheet.
  Area Inside(double x, double baseline, double width) const {
    const double left = std::max(0.5, std::min(x, _width - width - 0.5));
    const double bottom = std::max(0.5, std::min(baseline - 0.3 * kText, _height - kLine - 0.5));
    return {left, left + width, bottom, bottom + kLine};
  }
  bool Draw(const Area& area, const std::string& text, const char* colour) {
    _labels.Add(area);
    _svg += "<text class=\"label\" x=\"" + Num(area[0]) + "\" y=\"" +
            Num(_height - (area[2] + 0.3 * kText)) + "\" font-size=\"" + Num(kText) + "\" fill=\"" +
            colour + "\">" + XmlText(text) + "</text>\n";
    return true;
  }
  // Text and lines of the edges, in sheet coordinates.
  void Text(double x, double y, const std::string& text, const char* anchor, const char* cls) {
    _svg += std::string("<text") + (*cls ? std::string(" class=\"") + cls + "\"" : "") + " x=\"" +
            Num(x) + "\" y=\"" + Num(_height - y) + "\" stroke=\"none\"" +
            (*anchor ? std::string(" text-anchor=\"") + anchor + "\"" : "") + ">" + XmlText(text) +
            "</text>\n";
  }
  void Line(double x1, double y1, double x2, double y2) {
    _svg += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(_height - y1) + "\" x2=\"" + Num(x2) +
            "\" y2=\"" + Num(_height - y2) + "\" stroke-width=\"0.3\"/>\n";
  }

  double _width, _height;
  Area _drawn;
  std::string _svg;
  PlacedAreas _labels;
  int _legendLines = 0;
};

// "#6 front: S_OK (in detail)": the request, so that two boxes of one object
// are told apart, the object as the table shows it, and the answer.
std::string LabelText(const RequestResult& r) {
  std::string text =
      "#" + std::to_string(r.index) + " " + Printable(r.object) + ": " + ResultText(r);
  if (!r.draftingView().empty() && r.draftingView() != r.object)
    text += " (in " + Printable(r.draftingView()) + ")";
  return text;
}

// The box a ComputeViewBox request answered: xmin, xmax, ymin, ymax; null when it answered none.
Json BoxOf(const RequestResult& r) {
  return r.answer.out.is_object() && r.answer.out.contains("box") && r.answer.out["box"].is_array()
             ? r.answer.out["box"]
             : Json();
}

// What the picture draws, in sheet coordinates: the sheet, the frames of the
// drafting views and the boxes, which may lie beyond the sheet's edges.
Area Drawn(const Scene& scene, const RunResult& run) {
  Area drawn{0, scene.sheetSize[0], 0, scene.sheetSize[1]};
  for (const ObjectSpec& o : scene.objects)
    if (o.frame)
      drawn = Covering(drawn, (*o.frame)[0], (*o.frame)[1], (*o.frame)[2], (*o.frame)[3], 0);
  for (const RequestResult& r : run.requests) {
    const Json box = r.operation() == "ComputeViewBox" ? BoxOf(r) : Json();
    if (box.is_array()) drawn = Covering(drawn, box[0], box[1], box[2], box[3], kCross);
  }
  return drawn;
}

}  // namespace

// Boxes are in the coordinates of the object's drafting view, which in this
// platform are the sheet's (the coordinate converter maps model points onto
// the sheet through the view's placement), so they are drawn where they are.
std::string RenderSvg(const Scene& scene, const RunResult& run) {
  Picture picture(scene.sheetSize[0], scene.sheetSize[1], Drawn(scene, run));
  picture.Legend("dashed blue: drafting view frames; ×: a box that is a single point", "#444444");
  picture.Legend(
      "boxes: green S_OK, orange S_FALSE, red a failure; labels: #request object: answer",
      "#444444");
  for (const ObjectSpec& o : scene.objects) {
    if (!o.frame) continue;
    const auto& [xmin, xmax, ymin, ymax] = *o.frame;
    picture.Rect(xmin, xmax, ymin, ymax, "#1f4e99", "none", 0.5, "3 1.5");
    picture.PlacedLabel(xmin + 1, ymax + 1.5 + kText, ymax + 1.5, Printable(o.id), "#1f4e99", true);
  }
  int unlabelled = 0;
  for (const RequestResult& r : run.requests) {
    if (r.operation() != "ComputeViewBox") continue;
    const Json box = BoxOf(r);
    const std::string label = LabelText(r);
    if (!box.is_array()) {
      picture.BeginGroup(r.index, label + " (no box)");
      picture.Legend(label + " (no box)", ColourOf(r));
      picture.EndGroup();
      continue;
    }
    const double xmin = box[0], xmax = box[1], ymin = box[2], ymax = box[3];
    picture.BeginGroup(r.index, label + " " + JsonText(box));
    if (xmin == xmax && ymin == ymax) {
      picture.Point(xmin, ymin, ColourOf(r));
    } else {
      picture.Rect(xmin, xmax, ymin, ymax, ColourOf(r), ColourOf(r), 0.4, "");
    }
    if (!picture.PlacedLabel(std::min(xmin, xmax) + 0.8, std::max(ymin, ymax), std::min(ymin, ymax),
                             label, ColourOf(r), false))
      ++unlabelled;
    picture.EndGroup();
  }
  // Over the boxes, which may lie beyond the sheet's edges, so that none covers them.
  picture.Edges();
  if (unlabelled)
    picture.Legend(std::to_string(unlabelled) + (unlabelled == 1 ? " box" : " boxes") +
                       " without a label for want of room: a pointer on a box shows its label",
                   "#444444");
  return picture.Finish();
}

}  // namespace kevhost
