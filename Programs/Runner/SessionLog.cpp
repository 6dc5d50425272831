/*
 * Writes session events to a stream, either as one JSON line each or as readable text. Emit
 * assembles the whole event, replaces malformed UTF-8 in its values and only then renders it, so
 * both forms come from the same data. FormatText chooses the wording by the event's kind and
 * leaves values with a layout of their own to the helpers above it. A kind it has no wording for
 * is printed as its JSON.
 */
#include "Runner/SessionLog.h"

#include <cmath>
#include <cstdarg>
#include <vector>

namespace Runner
{
namespace
{
// Output is cut at 511 characters, so only short pieces built from numbers go through here; names
// and other texts of unknown length are joined on outside.
std::string Format(const char* Fmt, ...)
{
    char Buffer[512];
    va_list Args;
    va_start(Args, Fmt);
    std::vsnprintf(Buffer, sizeof(Buffer), Fmt, Args);
    va_end(Args);
    return Buffer;
}

std::string Str(const nlohmann::ordered_json& V)
{
    // Dumping a string would add quotes and escapes, so strings are taken as they are; the number
    // 3 prints as 3 and null as null.
    return V.is_string() ? V.get<std::string>() : V.dump();
}

// The board's lines under the event's own line, as the board shows them.
std::string BoardText(const nlohmann::ordered_json& E)
{
    std::string Text;
    if (E.contains("lines"))
        for (const auto& L : E["lines"])
            Text += "\n                    | " + Str(L);
    return Text;
}

std::string HapticText(const nlohmann::ordered_json& E)
{
    if (E.value("kind", "") == "effect")
        return "rumble " + Str(E["hand"]) + Format(" controller %.2f for %.2f s", E.value("intensity", 0.0), E.value("duration", 0.0)) +
               (E.value("loop", false) ? ", looping" : "") + " (" + Str(E["effect"]) + ")";
    std::string Motors;
    // Four entries count as all motors without looking at which they are. Two entries a and b give
    // "motors a, b", and an empty or absent list ends as "no motor".
    if (E.contains("motors") && E["motors"].size() == 4)
        Motors = "all four motors";
    else if (E.contains("motors"))
        for (const auto& M : E["motors"])
            Motors += (Motors.empty() ? "motors " : ", ") + Str(M);
    return Format("rumble %.2f for %.2f s on ", E.value("intensity", 0.0), E.value("duration", 0.0)) + (Motors.empty() ? "no motor" : Motors);
}

// A value of a call's answer: lists in brackets, no actor as None.
std::string ValueText(const nlohmann::ordered_json& V)
{
    if (V.is_null())
        return "None";
    if (!V.is_array())
        return Str(V);
    std::string Text = "(";
    // Nested lists recurse, so [[1,2],null] prints as ((1, 2), None).
    for (size_t I = 0; I < V.size(); ++I)
        Text += (I ? ", " : "") + ValueText(V[I]);
    return Text + ")";
}

// "call Pawn.GetTeleportDestination -> true, MyLocation (1, 2, 3), HitNormal (0, 0, 1)"
std::string CallText(const nlohmann::ordered_json& E)
{
    std::string Text = "call " + Str(E["function"]);
    if (E.contains("arguments"))
        for (const auto& A : E["arguments"])
            Text += " " + Str(A);
    // The return value goes first, then the out parameters in their stored order. Without answers
    // the arrow is left out too.
    std::vector<std::string> Answers;
    if (E.contains("returns"))
        Answers.push_back(ValueText(E["returns"]));
    if (E.contains("out"))
        for (auto It = E["out"].begin(); It != E["out"].end(); ++It)
            Answers.push_back(It.key() + " " + ValueText(It.value()));
    for (size_t I = 0; I < Answers.size(); ++I)
        Text += (I ? ", " : " -> ") + Answers[I];
    return Text;
}

// Length of the well-formed UTF-8 sequence at S[I], 0 when there is none.
size_t Utf8Length(const std::string& S, size_t I)
{
    const auto Byte = [&](size_t K) { return K < S.size() ? static_cast<unsigned char>(S[K]) : 0u; };
    const unsigned C = Byte(I);
    auto Cont = [&](size_t K, unsigned Low = 0x80, unsigned High = 0xBF) { return Byte(K) >= Low && Byte(K) <= High; };
    if (C < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII; they reach the
    // final 0, as do stray continuation bytes.
    if (C >= 0xC2 && C <= 0xDF)
        return Cont(I + 1) ? 2 : 0;
    if (C >= 0xE0 && C <= 0xEF)
    {
        // The second byte is narrower at two leads: after E0 anything below A0 would be overlong,
        // and after ED anything above 9F would be a surrogate. So E2 82 AC gives 3 and ED A0 80
        // gives 0.
        const unsigned Low = C == 0xE0 ? 0xA0 : 0x80, High = C == 0xED ? 0x9F : 0xBF;
        return Cont(I + 1, Low, High) && Cont(I + 2) ? 3 : 0;
    }
    if (C >= 0xF0 && C <= 0xF4)
    {
        // F0 needs at least 90 to rule out overlong forms, and F4 stops at 8F, which keeps the
        // result within U+10FFFF.
        const unsigned Low = C == 0xF0 ? 0x90 : 0x80, High = C == 0xF4 ? 0x8F : 0xBF;
        return Cont(I + 1, Low, High) && Cont(I + 2) && Cont(I + 3) ? 4 : 0;
    }
    return 0;
}

// Every byte that starts no well-formed sequence becomes U+FFFD.
void MakeValidUtf8(std::string& S)
{
    size_t I = 0;
    // Skips the well-formed start; a string that is valid throughout returns without being copied.
    while (I < S.size() && Utf8Length(S, I))
        I += Utf8Length(S, I);
    if (I == S.size())
        return;
    std::string Out = S.substr(0, I);
    while (I < S.size())
    {
        const size_t N = Utf8Length(S, I);
        if (N)
            Out.append(S, I, N);
        else
            Out += "\xEF\xBF\xBD";
        // A bad byte moves the scan on by one only, so good text after it survives: 41 FF 42
        // becomes A, U+FFFD, B. A cut-off E2 82 gives two replacements.
        I += N ? N : 1;
    }
    S = std::move(Out);
}

// Strings are changed in place at any depth. Only the values of an object are visited, so its keys
// must already be valid UTF-8.
void MakeValidUtf8(nlohmann::ordered_json& V)
{
    if (V.is_string())
        MakeValidUtf8(V.get_ref<std::string&>());
    else if (V.is_structured())
        for (auto& Item : V)
            MakeValidUtf8(Item);
}

std::string Vec(const nlohmann::ordered_json& V)
{
    if (!V.is_array() || V.size() != 3)
        return Str(V);
    return Format("(%.1f, %.1f, %.1f)", V[0].get<double>(), V[1].get<double>(), V[2].get<double>());
}
}

std::string FSessionLog::FormatText(const FEvent& E)
{
    // value() falls back to a default for an absent key, but operator[] on a const object needs
    // the key to exist. Fields read with E[...] below must therefore be present, as null when
    // there is nothing to tell.
    const std::string Kind = E.value("event", "");
    std::string Head = Format("%7lld %8.2fs  ", static_cast<long long>(E.value("frame", int64_t(0))), E.value("time", 0.0));
    if (Kind == "session")
        return Head + "session: level " + Str(E["level"]) + ", script " + Str(E["script"]) + ", hmd " + Str(E["hmd"]) +
               Format(", %.0f Hz", E.value("rate", 0.0));
    if (Kind == "step")
        return Head + (E["from"].is_null() ? "step " + Str(E["to"]) + " at the start" : "step " + Str(E["from"]) + " -> " + Str(E["to"])) +
               BoardText(E);
    if (Kind == "board")
        return Head + "board lines" + (E["step"].is_null() ? std::string() : " at step " + Str(E["step"])) + BoardText(E);
    if (Kind == "haptic")
        return Head + HapticText(E);
    if (Kind == "sound")
        return Head + (E.value("action", "") == "start" ? "sound started " : "sound stopped ") + Str(E["actor"]) + "." +
               Str(E["component"]) + " (" + Str(E["sound"]) + ")";
    if (Kind == "grab" || Kind == "drop")
        return Head + Kind + " " + Str(E["hand"]) + " hand: " + Str(E["actor"]);
    if (Kind == "teleport")
        return Head + "teleport to " + Vec(E["location"]) + Format(" facing %.1f", E.value("yaw", 0.0));
    if (Kind == "fade")
        return Head + Format("fade %.2f -> %.2f over %.2f s", E.value("from", 0.0), E.value("to", 0.0), E.value("duration", 0.0));
    if (Kind == "log")
        return Head + "log " + Str(E["category"]) + ": " + Str(E["text"]);
    if (Kind == "call")
        return Head + CallText(E);
    if (Kind == "complete")
        return Head + "procedure complete";
    if (Kind == "expect")
        return Head + "ok " + Str(E["file"]) + ":" + Str(E["line"]) + ": " + Str(E["what"]);
    if (Kind == "fail")
        return Head + "FAILED " + Str(E["file"]) + ":" + Str(E["line"]) + ": " + Str(E["message"]);
    // Step, Score and complete are tested for null separately. A null Score also drops Errors and
    // isFinished. A null complete prints nothing, true prints the seconds and false says the
    // procedure is not complete.
    if (Kind == "summary")
        return Head + "summary: " + (E["step"].is_null() ? std::string("no step") : "step " + Str(E["step"])) +
               (E["Score"].is_null() ? std::string(", no score (the pawn keeps none)")
                                     : ", Score " + Str(E["Score"]) + ", Errors " + Str(E["Errors"]) + ", isFinished " + Str(E["isFinished"])) +
               (E["complete"].is_null()   ? std::string()
                : E["complete"].get<bool>() ? Format(", procedure complete after %.2f s of training", E.value("completeSeconds", 0.0))
                                            : std::string(", procedure not complete")) +
               Format("\n                    %lld frames, %.2f s of training at %.0f Hz, %.3f s wall time",
                      static_cast<long long>(E.value("frames", int64_t(0))), E.value("trainingSeconds", 0.0), E.value("rate", 0.0),
                      E.value("wallSeconds", 0.0)) +
               Format("\n                    frame cost: mean %.1f us, 99th percentile %.1f us", E.value("frameMeanUs", 0.0),
                      E.value("frameP99Us", 0.0));
    return Head + Kind + " " + E.dump();
}

void FSessionLog::Emit(const std::string& Kind, int64_t Frame, double Time, FEvent Fields)
{
    // Quiet applies to both output forms; failures and the summary still get through.
    if (bQuiet && Kind != "summary" && Kind != "fail")
        return;
    FEvent Event;
    Event["event"] = Kind;
    Event["frame"] = Frame;
    // Rounded to milliseconds: 1/90 s is stored as 0.011, and the text form then shows 0.01.
    Event["time"] = std::round(Time * 1000.0) / 1000.0;
    // The JSON type keeps insertion order, so event, frame and time stay in front. A field with
    // one of those names would replace its value.
    for (auto It = Fields.begin(); It != Fields.end(); ++It)
        Event[It.key()] = It.value();
    // Texts come from scripts, levels, paths and the game: whatever is no UTF-8 is replaced,
    // so every line written is valid in both forms.
    MakeValidUtf8(Event);
    const std::string Line = bJson ? Event.dump() : FormatText(Event);
    std::fprintf(Out, "%s\n", Line.c_str());
    // Flushing after each event lets a reader follow the session live and keeps written lines from
    // being lost in the buffer if the process dies.
    std::fflush(Out);
}
}
