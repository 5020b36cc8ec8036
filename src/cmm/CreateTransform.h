#pragma once
// Building colour transforms: a `cXForm` from pixels of one profile and
// format word to pixels of another, with a staged per-pixel route (input
// stage, connection-space conversions, output stage) or two matrix-shapers
// joined into one stage, and, unless told not to, the whole transform
// precalculated into one device-link grid.

#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"
#include "cmm/cXForm.h"

#include <cstdint>

namespace Orbel::CMM {

class cProcessing;

// Transform flags.
enum : uint32_t {
  XFORM_GAMUT_CHECK = 0x001,         // out-of-gamut pixels give the alarm colour (with a proof profile)
  XFORM_SOFT_PROOF = 0x002,          // colours pass through the proof profile
  XFORM_BLACK_POINT_COMP = 0x004,    // black point compensation; keeps RGB shapers apart
  XFORM_PRESERVE_BLACK = 0x008,      // CMYK to CMYK keeps pure black ink
  XFORM_MATRIX_INPUT = 0x010,        // the input side never uses a LUT tag
  XFORM_MATRIX_OUTPUT = 0x020,       // the output side never uses a LUT tag
  XFORM_NO_PRECALC = 0x040,          // every pixel runs through the stages
  XFORM_HIGH_RES = 0x080,            // fine precalculation grid
  XFORM_LOW_RES = 0x100,             // coarse precalculation grid
  XFORM_NO_WHITE_FIX = 0x200,        // the grid keeps its computed white node
  XFORM_NO_PRELINEARIZATION = 0x400, // no input curves in front of the grid
};

// Directions of SupportsIntent and of the intent tag tables.
enum : int { kDirectionInput = 0, kDirectionOutput = 1, kDirectionProof = 2 };

// The ICC tag of a direction's table for an intent (0-3; absolute
// colorimetric uses the relative tables): A2Bn, B2An, pren.
uint32_t IntentTag(int direction, uint32_t intent);

// Fills `transform` (it is the constructor): valid, with a route, when it
// could be built; otherwise without route after a critical message on
// "lib.cmm". A null profile or an intent above 3 ends the process.
void CreateTransform(cXForm& transform, const cProfile::ptr_t& inputProfile, uint32_t inputFormat,
                     const cProfile::ptr_t& outputProfile, uint32_t outputFormat, uint32_t intent,
                     uint32_t flags, const cProfile::ptr_t& proofProfile = nullptr, uint32_t proofIntent = 3);

// Whether the profile can be used with the intent in the direction: a
// device link supports only its own intent, any other profile the intent
// whose tag it holds, or every intent when it is a matrix-shaper. A
// direction above 2 answers false with a critical message.
bool SupportsIntent(const cProfile& profile, uint32_t intent, int direction);

// The kind of the profile's connection space: kPcsXYZ or kPcsLab; any other
// signature is reported and taken as XYZ.
int PcsKind(const cProfile& profile);

// Grid points per input of a precalculated grid over a colour space.
int GridPointsFor(uint32_t colorSpace, uint32_t flags);

// Samples the transform's current route into `lut` (a grid over the input
// colour space, pre-linearisation curves unless the flags forbid them). The
// transform's format words and gamut LUT are set aside while it samples and
// restored on every way out. On failure `lut` is empty.
void PrecalculateDeviceLink(cXForm& transform, cLUT& lut, uint32_t flags);

// Sets the grid node of the input white to the output white, where the white
// lies on a node and the grid has no input curves; never for absolute
// colorimetric transforms or an absolute colorimetric proof.
void FixWhite(cXForm& transform, const cProfile* proofProfile);

// Sets the route to the cheapest evaluation of the precalculated grids.
void ChooseRoute(cXForm& transform);

// Measures the transfer of a chain of processors (run in order) along the
// gray axis and, when it is curved enough, monotonic and spans the full
// range, installs it as the grid's input curves; a Lab input with another
// output gets the fixed Lab curves. Otherwise the grid is left alone.
void BuildPrelinearization(cLUT& grid, const cProcessing* const* processors, int count);

// --- steps of CreateTransform beyond input to output ---------------------

// A transform whose input profile is a device link: the link's A2B0 table is
// the whole transform. An output or proof profile is reported and ignored;
// format words of other colour spaces, or a link without a usable A2B0,
// leave the transform invalid with a critical message.
void BuildDeviceLinkTransform(cXForm& x, const cProfile& link, const cProfile::ptr_t& outputProfile,
                              const cProfile::ptr_t& proofProfile);

// Soft proofing (the preview grid, or the proof profile's own preview tags;
// the output tag becomes the one of the proof intent) and the staged gamut
// check (XFORM_GAMUT_CHECK with XFORM_NO_PRECALC). A proof profile that can
// show no preview is dropped (reset), after a critical message.
void PrepareProofing(cXForm& x, cProfile::ptr_t& proofProfile, uint32_t& outputTag, const cProfile::ptr_t& labProfile);

// The lightness of pure black ink of a CMYK profile: entry i is 65535 minus
// the 16-bit L* of (0, 0, 0, i * 65535 / (points - 1)). Empty when the
// profile cannot be converted to Lab.
void KToLightnessCurve(sToneCurve& curve, const cProfile::ptr_t& profile, int points, uint32_t intent, uint32_t flags,
                       const cProfile::ptr_t& labProfile);

// For a CMYK to CMYK transform, 256 entries mapping input black ink to the
// output black ink of the same lightness; empty for other spaces, when a
// profile cannot be converted, or when the result is not non-decreasing.
void BuildKToneCurve(const cXForm& x, sToneCurve& curve, const cProfile::ptr_t& inputProfile,
                     const cProfile::ptr_t& outputProfile, const cProfile::ptr_t& labProfile, int points = 256);

// The precalculated CMYK to CMYK grid that keeps pure black ink: nodes
// without cyan, magenta and yellow get (0, 0, 0, K tone(k)), the others the
// plain transform's values. Left empty (the caller precalculates the plain
// way) when the output profile lacks the intent's A2B table or there is no
// K tone curve.
void BuildBlackPreservingLink(const cXForm& x, cLUT& lut, const cProfile::ptr_t& inputProfile,
                              const cProfile::ptr_t& outputProfile, const cProfile::ptr_t& labProfile, uint32_t flags);

namespace Detail {

// The routes and stages CreateTransform installs.
void StagedRoute(const cXForm& x, const uint16_t* input, uint16_t* output);
void JoinedShaperRoute(const cXForm& x, const uint16_t* input, uint16_t* output);
void InputLutStage(const cXForm& x, const uint16_t* input, uint16_t* output);
void InputShaperStage(const cXForm& x, const uint16_t* input, uint16_t* output);
void OutputLutStage(const cXForm& x, const uint16_t* input, uint16_t* output);
void OutputShaperStage(const cXForm& x, const uint16_t* input, uint16_t* output);
// The precalculated routes ChooseRoute picks from.
void GamutCheckedLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output);
void TrilinearLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output);
void TetrahedralLinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output);
void LinkRoute(const cXForm& x, const uint16_t* input, uint16_t* output);

} // namespace Detail

} // namespace Orbel::CMM
