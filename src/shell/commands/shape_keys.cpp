// HotKeyCommand: F1..F12 give the current plan a cut with its default
// proportions, read that cut's settings tables again, apply its first
// standard and build its mesh.
#include "shell/commands/dispatch_steps.h"
#include "shell/commands/key_dispatcher.h"
#include "shell/commands/key_tables.h"

namespace dorva::shell {

using steps::Guarded;

void KeyDispatcher::ChooseCut(int key_code) {
  const CutDefaults& cut = kFunctionKeyCuts[static_cast<size_t>(key_code - kKeyF1)];
  PlanRecord& p = s_.plan;
  const size_t cur = static_cast<size_t>(s_.CurrentPlan);
  p.ShapeType[cur] = cut.ShapeType;
  p.BottomAngle[cur] = cut.BottomAngle;
  p.TopAngle[cur] = cut.TopAngle;
  p.CrownHeight[cur] = cut.CrownHeight;
  p.Girdle[cur] = cut.Girdle;
  p.AspectRatio[cur] = cut.AspectRatio;
  if (cut.TaperAngle) p.TaperAngle[cur] = *cut.TaperAngle;
  if (cut.Corner) p.Corner[cur] = *cut.Corner;
  if (ShowsQfLabel(cut.ShapeType)) Guarded([&] { io_.SetLabelVisible("main11", "Label2", 22, true); });
  ReloadCutTables(cut.ShapeType);
  // Row 0 of the freshly read standards wins where it can be read.
  Guarded([&] { io_.ApplyStandard(0); });
  Guarded([&] { io_.ResumeLiveVideo(); });
  Guarded([&] { io_.BuildPlanMesh(cut.ShapeType); });
  Guarded([&] { io_.RefreshProportions(); });
}

// The windows read the files of the new cut's suffix as they load.
void KeyDispatcher::ReloadCutTables(int shape) {
  Guarded([&] { io_.LoadAndUnload("mxmn1"); });
  Guarded([&] { io_.UnloadWindow("clas"); });
  Guarded([&] { io_.LoadAndUnload("clas"); });
  if (shape == 8) Guarded([&] { io_.LoadAndUnload("Form2"); });
  Guarded([&] { io_.LoadAndUnload("set0"); });
}

}  // namespace dorva::shell
