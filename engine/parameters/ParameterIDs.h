/*
 * Defines, as constexpr string constants, the ID of every parameter the layout creates, so each
 * place that needs an ID refers to one spelling.
 */
#pragma once

// The parameter IDs are the plug-in's shared vocabulary: the host, the state block, the
// preset files and the editor's attachments all key on these exact strings.
namespace ParamIDs
{
// ParameterHandles binds none of buff through glow, nor hpfilq, hide or fxvs, so the per-block
// snapshot never reads them.
inline constexpr const char* buff          = "buff";
inline constexpr const char* col           = "col";
inline constexpr const char* scale         = "scale";
inline constexpr const char* thick         = "thick";
inline constexpr const char* scheme        = "scheme";
inline constexpr const char* button        = "button";
inline constexpr const char* glow          = "glow";
// Changing any string here renames the parameter for hosts and stored state. Values saved under
// the old string are then dropped by ParameterTreeMerge::merge, and the parameter keeps its
// current value.
inline constexpr const char* lfq           = "lfq";
inline constexpr const char* rfq           = "rfq";
inline constexpr const char* width         = "width";
inline constexpr const char* leftphase     = "leftphase";
inline constexpr const char* rightphase    = "rightphase";
inline constexpr const char* leftphaselp   = "leftphaselp";
inline constexpr const char* rightphaselp  = "rightphaselp";
inline constexpr const char* leftphasehp   = "leftphasehp";
inline constexpr const char* rightphasehp  = "rightphasehp";
inline constexpr const char* leftphasebp   = "leftphasebp";
inline constexpr const char* rightphasebp  = "rightphasebp";
inline constexpr const char* leftphasenot  = "leftphasenot";
inline constexpr const char* rightphasenot = "rightphasenot";
// Both delay IDs hold milliseconds in 0 to 250. updateParameters turns them into samples at the
// rate the previous block saw.
inline constexpr const char* delaysam      = "delaysam";
inline constexpr const char* delaysamr     = "delaysamr";
inline constexpr const char* delaymix      = "delaymix";
inline constexpr const char* pan           = "pan";
inline constexpr const char* input         = "input";
inline constexpr const char* output        = "output";
inline constexpr const char* midvol        = "midvol";
inline constexpr const char* sidevol       = "sidevol";
inline constexpr const char* feedback      = "feedback";
inline constexpr const char* filtersel     = "filtersel";
inline constexpr const char* sat           = "sat";
inline constexpr const char* satm          = "satm";
inline constexpr const char* midsel        = "midsel";
inline constexpr const char* sidsel        = "sidsel";
inline constexpr const char* hpfilq        = "hpfilq";
inline constexpr const char* dspbutton     = "dspbutton";
inline constexpr const char* midside       = "midside";
inline constexpr const char* hide          = "hide";
inline constexpr const char* fxvs          = "fxvs";
inline constexpr const char* pass          = "pass";
// When one of these is 1, the engine copies the left parameters onto the right ones each block
// through LinkWriteBack.
inline constexpr const char* linkf         = "linkf";
inline constexpr const char* linkd         = "linkd";
} // namespace ParamIDs
