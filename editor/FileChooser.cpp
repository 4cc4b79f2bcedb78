/*
 * Shows the files of one extension a page at a time and lets the user choose one with the
 * cross-hair. RunFileDialog is the loop: it draws buttons, highlight and thumb, takes a point, and
 * tries it first as a list row and then as a button. No list of names is kept: ListFiles and
 * NthFile each search the directory anew through ForEachFile, so their numbering agrees as long as
 * the directory stays the same. The drawing window must be set up before, since the chooser draws
 * in its world.
 */
#include "editor/FileChooser.h"

#include <algorithm>

#include "editor/ButtonMenu.h"
#include "editor/CrossHair.h"
#include "editor/EditorState.h"
#include "graphics2d/GraphList.h"
#include "graphics2d/StatusLine.h"
#include "graphics2d/WorldGraph.h"
#include "platform/bgi/Graph.h"
#include "platform/dos/Files.h"

namespace editor {

namespace {

constexpr int kChooserCursorColor = 120;
constexpr int kUp = 1, kDown = 2, kOk = 3, kCancel = kDone;
// The middle of the OK button, where the cross-hair starts.
constexpr double kOkX = -32.75, kOkY = -148.5;
constexpr double kBarX = 76, kBarTop = 118, kBarWidth = 21, kBarHeight = 237;
constexpr int kHighlight = 7, kPlain = 0, kThumbColour = 8;
constexpr std::size_t kMaxDosName = 12;

// A name from the directory is shown and handed on only when it is a valid
// 8.3 name as the search writes it.
bool Listable(const std::string& name) {
  if (name.empty() || name.size() > kMaxDosName) return false;
  const auto normal = dos::NormalizeName(name);
  return normal && *normal == name;
}

// Calls `take(name)` for each listable match in search order until it
// returns false.
template <class Take>
void ForEachFile(std::string_view ext, Take&& take) {
  std::string pattern(1, '*');
  pattern += ext;
  dos::SearchRec rec;
  for (int rc = dos::FindFirst(pattern, dos::kArchive, rec); rc == dos::kOk; rc = dos::FindNext(rec)) {
    if (Listable(rec.name) && !take(rec.name)) return;
  }
}

void RowRectangle(int n, int colour) {
  bgi::SetColor(colour);
  // Row 1 spans y 121 to 136. Neighbours share an edge: row n's lower edge, 136 - 15n, is row n +
  // 1's upper one.
  g2d::WRectangle(-74, 136 - 15.0 * n, 74, 151 - 15.0 * n);
}

// BevelWidth as it was when the chooser's buttons are built.
class BevelWidthSaver {
 public:
  explicit BevelWidthSaver(int width) : saved_(settings.BevelWidth) { settings.BevelWidth = width; }
  ~BevelWidthSaver() { settings.BevelWidth = saved_; }
  BevelWidthSaver(const BevelWidthSaver&) = delete;
  BevelWidthSaver& operator=(const BevelWidthSaver&) = delete;

 private:
  int saved_;
};

// ListFiles changes font, direction, size and justification; the destructor gives the caller's own
// back on leaving.
class TextSettingsSaver {
 public:
  TextSettingsSaver() { bgi::GetTextSettings(text_); }
  ~TextSettingsSaver() {
    bgi::SetTextStyle(text_.font, text_.direction, text_.char_size);
    bgi::SetTextJustify(text_.horiz, text_.vert);
  }
  TextSettingsSaver(const TextSettingsSaver&) = delete;
  TextSettingsSaver& operator=(const TextSettingsSaver&) = delete;

 private:
  bgi::TextSettingsType text_;
};

}  // namespace

void FilledBox(double x, double y, double w, double h, int colour) {
  bgi::SetFillStyle(bgi::SolidFill, colour);
  bgi::SetColor(colour);
  g2d::WRectangle(x, y, x + w, y - h);
  // A box of two pixels or less has no inside: the fill would start outside
  // it and flood the window. Its outline already covers it.
  int left = 0, top = 0, right = 0, bottom = 0, seed_x = 0, seed_y = 0;
  g2d::WorldToScreen(x, y, left, top);
  g2d::WorldToScreen(x + w, y - h, right, bottom);
  g2d::WorldToScreen(x + 2, y - 2, seed_x, seed_y);
  // The seed must lie strictly between the outline's edges, which bound the fill. Screen rows may
  // run against world y, hence min and max. With 2000 files the chooser's thumb is 237 * 18 /
  // 2000, about 2.1 units high, less than two pixels, and is left to its outline.
  const bool inside = std::min(left, right) < seed_x && seed_x < std::max(left, right) &&
                      std::min(top, bottom) < seed_y && seed_y < std::max(top, bottom);
  if (inside) g2d::WFloodFill(x + 2, y - 2, colour);
}

void DrawFileFrame() {
  bgi::SetFillStyle(bgi::SolidFill, 0);
  g2d::WRectangle(-75, -140, 98, 140);
  g2d::WLine(75, -140, 75, 140);
  FilledBox(kBarX, kBarTop, kBarWidth, kBarHeight, 0);
}

int ListFiles(std::string_view ext, int first) {
  DrawFileFrame();
  TextSettingsSaver saver;
  bgi::SetTextStyle(bgi::DefaultFont, bgi::HorizDir, 1);
  bgi::SetTextJustify(bgi::LeftText, bgi::BottomText);
  int count = 0;
  double y = 122;
  ForEachFile(ext, [&](const std::string& name) {
    ++count;
    if (first <= count && count < first + kFileRows) {
      bgi::SetColor(15);
      g2d::WOutTextXY(-60, y, name);
      y -= 15;
    }
    // Goes on past the page's last row, since the result is the number of all matches, not of
    // those drawn.
    return true;
  });
  if (count == 0) g2d::ShowMessage("Keine Datei gefunden", g2d::kMessageError);
  return count;
}

std::string NthFile(std::string_view ext, int n) {
  std::string found;
  int count = 0;
  ForEachFile(ext, [&](const std::string& name) {
    if (++count < n) return true;
    if (count == n) found = name;
    return false;
  });
  return found;
}

int RowAt(double x, double y) {
  if (!(-74 <= x && x <= 74 && -134 <= y && y <= 136)) return -1;
  // The rows below are half-open at the top, so the list's upper edge would belong to none of
  // them. A y of 100 gives row 3, as 91 <= 100 < 106.
  if (y == 136) return 1;
  for (int n = 1; n <= kFileRows; ++n) {
    if (136 - 15.0 * n <= y && y < 151 - 15.0 * n) return n;
  }
  return -1;
}

void HighlightRow(int n) { RowRectangle(n, kHighlight); }
void UnhighlightRow(int n) { RowRectangle(n, kPlain); }

bool RunFileDialog(std::string_view ext, std::string& name, bool clear_first) {
  if (clear_first) ClearDrawing(15);
  bgi::SetColor(15);
  int first = 1, row = 1, page = 0;
  bool result = false;

  DrawFileFrame();
  ButtonMenu buttons(kChooserCursorColor);
  {
    BevelWidthSaver narrow(1);
    // Read after the saver has set 1, so the left edges come out at 79, 79, -74 and 13.5.
    const double b = settings.BevelWidth;
    buttons.AddButton(b + 75 + 3, 120, 17, 17, "\x1E", kUp);
    buttons.AddButton(b + 75 + 3, -138, 17, 17, "\x1F", kDown);
    buttons.AddButton(b - 75, -160, 84.5, 17, "   OK", kOk);
    buttons.AddButton(3 * b - 75 + 84.5 + 1, -160, 84.5, 17, " CANCEL", kCancel);
  }
  bgi::SetColor(15);
  PlaceCursor(kOkX, kOkY, kChooserCursorColor, settings.CoordReadout != 0);

  // The pages and the thumb follow the first listing; later listings renew
  // only the count.
  int count = ListFiles(ext, first);
  // 40 files give pages 0 to 2, and 36 give 0 and 1: a full last page is not followed by an empty
  // one.
  const int last_page = count > 0 ? (count - 1) / kFileRows : 0;
  const double thumb = count <= kFileRows ? kBarHeight : kBarHeight * kFileRows / count;
  buttons.PickX = kOkX;
  buttons.PickY = kOkY;

  const auto relist = [&] {
    // The clear takes buttons, highlight and thumb with it; the next pass of the loop draws them
    // again.
    ClearDrawing(clear_first ? 15 : 0);
    count = ListFiles(ext, first);
  };

  for (bool open = true; open;) {
    buttons.Draw();
    HighlightRow(row);
    // The last page's thumb rests on the bottom of the bar.
    const double thumb_top = page < last_page ? kBarTop - page * thumb : thumb - 119;
    // With 40 files the thumb is 237 * 18 / 40 = 106.65 high, its top at 118 on page 0 and 11.35
    // on page 1. One more full step would run below the bar, so page 2 has its top at -12.35 and
    // ends at -119.
    FilledBox(kBarX, thumb_top, kBarWidth, thumb, kThumbColour);

    DrawingWindow.Activate();
    PlaceCursor(buttons.PickX, buttons.PickY, kChooserCursorColor, settings.CoordReadout != 0);
    PickPoint(buttons.PickX, buttons.PickY);

    const int r = RowAt(buttons.PickX, buttons.PickY);
    if (r != -1) {
      // On the last page only the rows that hold a name can be chosen.
      if (page < last_page || r <= count - kFileRows * last_page) {
        // The old row is wiped first: between neighbouring rows a later wipe would erase the edge
        // they share.
        UnhighlightRow(row);
        row = r;
        HighlightRow(r);
      }
      continue;
    }
    switch (buttons.Hit()) {
      case kUp:
        if (page > 0) {
          --page;
          first -= kFileRows;
          row = 1;
        }
        relist();
        break;
      case kDown:
        if (page < last_page) {
          ++page;
          first += kFileRows;
          row = 1;
        }
        relist();
        break;
      case kOk: {
        if (clear_first) ClearDrawing(15);
        // Matches are numbered through all pages: page 2, row 3 is number 39. With no files this
        // asks for number 1 and gets an empty name, which counts as no choice.
        std::string chosen = NthFile(ext, kFileRows * page + row);
        result = !chosen.empty();
        if (result) name = std::move(chosen);
        open = false;
        break;
      }
      case kCancel:
        result = false;
        open = false;
        break;
      default:
        break;
    }
  }

  buttons.Done();
  if (clear_first) ClearDrawing(15);
  g2d::GraphList().DeleteAll();
  return result;
}

}  // namespace editor
