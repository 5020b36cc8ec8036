#include "cmm/cXForm.h"

#include <utility>

namespace Orbel::CMM {

const uint16_t cXForm::kNoWhite[4] = {0, 0, 0, 0};

void cXForm::swap(cXForm& other)
{
  using std::swap;
  swap(flags, other.flags);
  swap(inputFormat, other.inputFormat);
  swap(outputFormat, other.outputFormat);
  swap(inputV4, other.inputV4);
  swap(outputV4, other.outputV4);
  swap(intent, other.intent);
  swap(proofIntent, other.proofIntent);
  swap(outputWhite, other.outputWhite);
  swap(inputSpace, other.inputSpace);
  swap(outputSpace, other.outputSpace);
  swap(pixelRoute, other.pixelRoute);
  swap(inputStage, other.inputStage);
  pcsStage1.swap(other.pcsStage1);
  pcsStage2.swap(other.pcsStage2);
  swap(outputStage, other.outputStage);
  inputLut.swap(other.inputLut);
  outputLut.swap(other.outputLut);
  gamutLut.swap(other.gamutLut);
  previewLut.swap(other.previewLut);
  linkLut.swap(other.linkLut);
  linkGamutLut.swap(other.linkGamutLut);
  inputShaper.swap(other.inputShaper);
  outputShaper.swap(other.outputShaper);
  joinedShaper.swap(other.joinedShaper);
  swap(inputPcs, other.inputPcs);
  swap(proofPcs, other.proofPcs);
  swap(outputPcs, other.outputPcs);
  swap(adaptation, other.adaptation);
  route8.swap(other.route8);
}

} // namespace Orbel::CMM
