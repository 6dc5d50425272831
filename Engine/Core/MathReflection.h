/*
 * Specialises TStructText for the math types so that reflected properties can be written to text
 * and read back. Export builds a parenthesised list of key and value pairs; Import parses into
 * local variables and assigns the result only when every part was read, so a failed import leaves
 * the target as it was. The transform builds on the vector, quaternion and rotator forms, and the
 * key names used by Export and Import must stay the same for text to survive the round trip.
 */
#pragma once

#include "Core/PropertyType.h"
#include "Math/Math.h"

// Text forms of the math types for reflected properties: "(X=1.0,Y=2.0,Z=3.0)" and so on, as
// content files write them. Import needs every field; the order is free.

namespace PropertyTypeDetail
{
// "(A=1,B=(x),C=2)" -> values for exactly the given keys; false when a key is missing, unknown or repeated.
bool ParseFields(const char* Text, std::initializer_list<const char*> Keys, TArray<FString>& OutValues);
// OutValues needs room for one float per key; the callers below size their arrays to the key list
// and read them in its order.
bool ParseFloatFields(const char* Text, std::initializer_list<const char*> Keys, float* OutValues);
// Fields are written with the keys given here, which are the ones Import asks for.
FString FloatFields(std::initializer_list<std::pair<const char*, float>> Fields);
}

template <>
struct TStructText<FVector>
{
    static constexpr bool bSupported = true;
    static FString Export(const FVector& V) { return PropertyTypeDetail::FloatFields({{"X", V.X}, {"Y", V.Y}, {"Z", V.Z}}); }
    static bool Import(const char* Text, FVector& V)
    {
        float F[3];
        if (!PropertyTypeDetail::ParseFloatFields(Text, {"X", "Y", "Z"}, F)) return false;
        // F follows the order of the key list, not that of the text, so "(Z=3,X=1,Y=2)" still
        // gives X 1, Y 2 and Z 3.
        V = FVector(F[0], F[1], F[2]);
        return true;
    }
};

template <>
struct TStructText<FVector2D>
{
    static constexpr bool bSupported = true;
    static FString Export(const FVector2D& V) { return PropertyTypeDetail::FloatFields({{"X", V.X}, {"Y", V.Y}}); }
    static bool Import(const char* Text, FVector2D& V)
    {
        float F[2];
        if (!PropertyTypeDetail::ParseFloatFields(Text, {"X", "Y"}, F)) return false;
        V = FVector2D(F[0], F[1]);
        return true;
    }
};

template <>
struct TStructText<FRotator>
{
    static constexpr bool bSupported = true;
    static FString Export(const FRotator& R) { return PropertyTypeDetail::FloatFields({{"Pitch", R.Pitch}, {"Yaw", R.Yaw}, {"Roll", R.Roll}}); }
    static bool Import(const char* Text, FRotator& R)
    {
        float F[3];
        if (!PropertyTypeDetail::ParseFloatFields(Text, {"Pitch", "Yaw", "Roll"}, F)) return false;
        // The key list above has to stay in the constructor's order of pitch, yaw and roll, or the
        // angles would be swapped without any error.
        R = FRotator(F[0], F[1], F[2]);
        return true;
    }
};

template <>
struct TStructText<FQuat>
{
    static constexpr bool bSupported = true;
    static FString Export(const FQuat& Q) { return PropertyTypeDetail::FloatFields({{"X", Q.X}, {"Y", Q.Y}, {"Z", Q.Z}, {"W", Q.W}}); }
    static bool Import(const char* Text, FQuat& Q)
    {
        float F[4];
        if (!PropertyTypeDetail::ParseFloatFields(Text, {"X", "Y", "Z", "W"}, F)) return false;
        Q = FQuat(F[0], F[1], F[2], F[3]);
        return true;
    }
};

// The rotation is written as its quaternion, exactly; it is read as a quaternion or as a rotator.
template <>
struct TStructText<FTransform>
{
    static constexpr bool bSupported = true;
    static FString Export(const FTransform& T)
    {
        // The parts nest as "(Rotation=(X=...,W=...),Translation=(...),Scale3D=(...))", so each
        // value is itself a field list that the matching Import can read.
        return "(Rotation=" + TStructText<FQuat>::Export(T.GetRotation()) + ",Translation=" + TStructText<FVector>::Export(T.GetLocation()) +
               ",Scale3D=" + TStructText<FVector>::Export(T.GetScale3D()) + ")";
    }
    static bool Import(const char* Text, FTransform& T)
    {
        TArray<FString> Values;
        FQuat Rotation;
        FRotator Rotator;
        FVector Translation, Scale;
        // ParseFields must come first, because Values may be indexed only after it succeeded.
        // Index 0 is the rotation, 1 the translation and 2 the scale, as in the key list.
        if (!PropertyTypeDetail::ParseFields(Text, {"Rotation", "Translation", "Scale3D"}, Values) ||
            !TStructText<FVector>::Import(*Values[1], Translation) || !TStructText<FVector>::Import(*Values[2], Scale))
        {
            return false;
        }
        // The two rotation forms use different keys, so text with X, Y, Z and W fails as a rotator
        // and falls through to the quaternion branch. If neither form fits, the whole import
        // fails.
        if (TStructText<FRotator>::Import(*Values[0], Rotator))
        {
            Rotation = Rotator.Quaternion();
        }
        else if (!TStructText<FQuat>::Import(*Values[0], Rotation))
        {
            return false;
        }
        // Reached only with all three parts read, so T never ends up half updated.
        T = FTransform(Rotation, Translation, Scale);
        return true;
    }
};

template <>
struct TStructText<FLinearColor>
{
    static constexpr bool bSupported = true;
    static FString Export(const FLinearColor& C) { return PropertyTypeDetail::FloatFields({{"R", C.R}, {"G", C.G}, {"B", C.B}, {"A", C.A}}); }
    static bool Import(const char* Text, FLinearColor& C)
    {
        float F[4];
        if (!PropertyTypeDetail::ParseFloatFields(Text, {"R", "G", "B", "A"}, F)) return false;
        // Channels are floats and get no range check here, unlike those of FColor below.
        C = FLinearColor(F[0], F[1], F[2], F[3]);
        return true;
    }
};

template <>
struct TStructText<FColor>
{
    static constexpr bool bSupported = true;
    static FString Export(const FColor& C) { return FString::Printf("(R=%d,G=%d,B=%d,A=%d)", C.R, C.G, C.B, C.A); }
    static bool Import(const char* Text, FColor& C)
    {
        TArray<FString> Values;
        if (!PropertyTypeDetail::ParseFields(Text, {"R", "G", "B", "A"}, Values)) return false;
        int64 Channel[4];
        for (int32 I = 0; I < 4; ++I)
        {
            // The bounds 0 and 255 keep the uint8 casts below lossless; without them 256 would
            // wrap to 0. One bad channel rejects the whole colour before C is touched.
            if (!PropertyTypeDetail::ImportInteger(*Values[I], 0, 255, Channel[I])) return false;
        }
        C = FColor(uint8(Channel[0]), uint8(Channel[1]), uint8(Channel[2]), uint8(Channel[3]));
        return true;
    }
};
