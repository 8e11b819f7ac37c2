#include "planning/proportion_display.h"

namespace dorva {

void ProportionDisplay::Clear() {
  for (LabelUpdate& l : main11.Label1) l.Clear();
  for (LabelUpdate& l : main11.Label2) l.Clear();
  for (LabelUpdate& l : main11.Label3) l.Clear();
  for (LabelUpdate* l : {&main11.Label4, &main11.Label5, &main11.Label6, &main11.Label7, &main11.llb3, &main11.rndlab})
    l->Clear();
  main11.Caption.reset();
  for (LabelUpdate& l : main1.Label1) l.Clear();
  main1.PictureToolTip.reset();
  main12_llb1_2.Clear();
  for (LabelUpdate& l : main16_Label9) l.Clear();
}

}  // namespace dorva
