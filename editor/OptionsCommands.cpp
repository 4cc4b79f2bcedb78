#include "editor/OptionsCommands.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core3d/Scene.h"
#include "editor/Dialog.h"
#include "editor/EditorMenus.h"
#include "editor/EditorState.h"
#include "editor/ValueRange.h"
#include "graphics2d/NumberText.h"
#include "graphics2d/StatusLine.h"

namespace editor {

namespace {

namespace om = options_menu;

constexpr int kOptionsColour = 2;

struct Label {
  int col, line;
  std::string_view text;
};

// A Real edited as the text its field shows. A width-5 field shows 12.345
// as 12.35 and 100000 as "%%%%%", which a real field reads back as 12.35
// and 0: confirming a dialog to change one value would spoil the others.
// Here a text confirmed as it was shown leaves the value as it was; any
// other text is read as a real field reads it.
//
// A distance places the observer or a light: one too far out to be
// projected is refused and the value stays.
enum class Measure { Plain, Distance };

class ShownReal {
 public:
  ShownReal(double& target, Measure measure)
      : target_(target), measure_(measure), shown_(g2d::RealToStr(target, kFieldWidth)), text_(shown_) {}
  std::string& Text() { return text_; }
  // False when the typed value is refused.
  bool Store() const {
    if (text_ == shown_) return true;
    const double value = g2d::ValReal(text_);
    if (measure_ == Measure::Distance && !WithinReach(value)) return false;
    target_ = value;
    return true;
  }

 private:
  double& target_;
  Measure measure_;
  std::string shown_;
  std::string text_;
};

// The dialog protocol with the Options dialogs' colour and field width.
class OptionsDialog {
 public:
  OptionsDialog(int width, int height, std::initializer_list<Label> texts) : dialog_(width, height, kOptionsColour) {
    for (const Label& t : texts) dialog_.Text(t.col, t.line, t.text);
  }
  void Real(int col, int line, double& value, Measure measure = Measure::Plain) {
    reals_.push_back(std::make_unique<ShownReal>(value, measure));
    dialog_.String(col, line, reals_.back()->Text(), kFieldWidth);
  }
  void Integer(int col, int line, std::int16_t& value) { dialog_.Integer(col, line, value); }
  void Integer(int col, int line, int& value) { dialog_.Integer(col, line, value); }
  // Shows and edits every field top down, then closes the dialog. False,
  // with the refusal on the status line, when a value was refused.
  bool Run() {
    dialog_.Edit();
    bool stored = true;
    for (const auto& real : reals_) stored = real->Store() && stored;
    dialog_.Close();
    if (!stored) ShowRefusedValue();
    return stored;
  }

 private:
  Dialog dialog_;
  std::vector<std::unique_ptr<ShownReal>> reals_;
};

constexpr std::string_view kLongitude = "Longitude = ", kLatitude = "Latitude  = ", kDistance = "Distance  = ";

}  // namespace

void OffsLightDialog() {
  TurnSetting& t = settings.OffsLight;
  OptionsDialog d(22, 10,
                  {{2, 1, " Offsetwinkel Licht"},
                   {2, 4, "x-Winkel xoff= "},
                   {2, 5, "y-Winkel yOff= "},
                   {2, 6, "z-Winkel zOff= "}});
  d.Real(48, 24, t.X);
  d.Real(48, 25, t.Y);
  d.Real(48, 26, t.Z);
  d.Run();
}

void OffsObsDialog() {
  ObserverTurn& t = settings.OffsObs;
  OptionsDialog d(26, 10, {{2, 1, "Offsetwinkel Betrachter"}, {2, 4, kLongitude}, {2, 6, kLatitude}});
  d.Real(44, 24, t.Longitude);
  d.Real(44, 26, t.Latitude);
  d.Run();
}

void OffsObjDialog() {
  TurnSetting& t = settings.OffsObj;
  OptionsDialog d(30, 10,
                  {{1, 1, " Offsetwinkel Objektrotation"},
                   {6, 4, "x-Winkel xoff= "},
                   {6, 5, "y-Winkel yOff= "},
                   {6, 6, "z-Winkel zOff= "}});
  d.Real(48, 24, t.X);
  d.Real(48, 25, t.Y);
  d.Real(48, 26, t.Z);
  d.Run();
}

void DistanceDialog() {
  OptionsDialog d(26, 10, {{2, 1, "Abstaende vom Nullpunkt"}, {4, 4, "Betrachter  = "}, {4, 6, "Lichtquelle = "}});
  d.Real(47, 24, settings.ObserverDistance, Measure::Distance);
  d.Real(47, 26, settings.LightPos.Distance, Measure::Distance);
  d.Run();
  // Leaving the Options menu runs SetView, which gives the observer the 3D
  // view's distance: the distance typed here is kept there too.
  settings.View3D.Distance = settings.ObserverDistance;
}

void View3DDialog() {
  OptionsDialog d(30, 10, {{2, 1, "   Betrachterpos. 3DView"}, {6, 4, kLongitude}, {6, 5, kLatitude}, {6, 6, kDistance}});
  d.Real(48, 24, settings.ObserverLongitude);
  d.Real(48, 25, settings.ObserverLatitude);
  d.Real(48, 26, settings.ObserverDistance, Measure::Distance);
  d.Run();
  settings.View3D = {settings.ObserverLongitude, settings.ObserverLatitude, settings.ObserverDistance};
}

void LightPosDialog() {
  PolarSetting& p = settings.LightPos;
  OptionsDialog d(30, 10, {{2, 1, "  Lichtposition bei 3DView"}, {6, 4, kLongitude}, {6, 5, kLatitude}, {6, 6, kDistance}});
  d.Real(48, 24, p.Longitude);
  d.Real(48, 25, p.Latitude);
  d.Real(48, 26, p.Distance, Measure::Distance);
  d.Run();
}

void AddLightDialog() {
  NewLightSetting& l = settings.NewLight;
  OptionsDialog d(30, 15,
                  {{2, 1, "Neue Lichtquelle definieren"},
                   {6, 4, kLongitude},
                   {6, 5, kLatitude},
                   {6, 6, kDistance},
                   {6, 7, "Intensity = "},
                   {6, 9, "Color     = "}});
  d.Real(45, 21, l.Longitude);
  d.Real(45, 22, l.Latitude);
  d.Real(45, 23, l.Distance, Measure::Distance);
  d.Integer(45, 24, l.Intensity);
  d.Integer(45, 26, l.Colour);
  if (!d.Run()) return;  // no light where none was asked for
  EditorScene->AddLight(l.Longitude, l.Latitude, l.Distance, static_cast<double>(l.Intensity), l.Colour);
}

void SetMatDialog() {
  core3d::Material& m = *EditorScene->Material;
  OptionsDialog d(26, 10,
                  {{2, 1, "Umgebungslicht/Reflexion"},
                   {2, 4, "Umg.-Licht (0-1) = "},
                   {2, 5, "Reflexion  (0-1) = "},
                   {2, 6, "Spiegelung (0-1) = "},
                   {2, 7, "Glanz      (0-15)= "}});
  d.Real(49, 24, m.Umgebungslicht);
  d.Real(49, 25, m.Reflexion);
  d.Real(49, 26, m.Spiegelung);
  d.Integer(49, 27, m.Glanz);
  d.Run();
}

void MiscDialog() {
  OptionsDialog d(34, 10,
                  {{2, 1, "Genauigkeitswert fuer PriorList"},
                   {6, 2, "Wartezeit fuer Animate"},
                   {6, 5, "RekDepth  = "},
                   {6, 7, "DelayTime = "}});
  d.Integer(44, 25, core3d::RekDepth);
  d.Integer(44, 27, settings.DelayTime);
  d.Run();
}

void VisLightCommand() {
  settings.VisLight = !settings.VisLight;
  g2d::ShowMessage(settings.VisLight ? "Lichtquelle(n) sichtbar" : "Lichtquelle(n) nicht sichtbar",
                   g2d::kMessageNotice);
}

void CutObjCommand() {
  EditorScene->SetCutMode(EditorScene->CutMode == 0 ? 1 : 0);
  g2d::ShowMessage(EditorScene->CutMode == 1 ? "Schnitte werden berechnet-keine Schatten"
                                             : "Schnitte werden nicht berechnet-Schatten",
                   g2d::kMessageNotice);
}

void IntRGBCommand() {
  if (EditorScene->RGBMode == 0) {
    EditorScene->SetRGBMode(1);
    g2d::ShowMessage("Schattierungsart: RGB-Mode; Phong-Shading", g2d::kMessageNotice);
  } else {
    EditorScene->SetRGBMode(0);
    g2d::ShowMessage("Schattierungsart: INT-Mode", g2d::kMessageNotice);
  }
}

void OptionsMenuLoop() {
  MenuWindow.Clear();
  OptionsMenu.Draw();
  int command = kNoCommand;
  do {
    command = PickMenuCommand(OptionsMenu);
    DrawingWindow.Activate();
    switch (command) {
      case om::kOffsLight: OffsLightDialog(); break;
      case om::kOffsObs: OffsObsDialog(); break;
      case om::kOffsObj: OffsObjDialog(); break;
      case om::kDistance: DistanceDialog(); break;
      case om::kView3D: View3DDialog(); break;
      case om::kLightPos: LightPosDialog(); break;
      case om::kAddLight: AddLightDialog(); break;
      case om::kVisLight: VisLightCommand(); break;
      case om::kSetMat: SetMatDialog(); break;
      case om::kMisc: MiscDialog(); break;
      case om::kCutObj: CutObjCommand(); break;
      case om::kIntRgb: IntRGBCommand(); break;
      default: break;
    }
  } while (command != kDone);
  MenuWindow.Clear();
  MainMenu.Draw();
  ViewMenu.Draw();
  ClearDrawing(15);
}

}  // namespace editor
