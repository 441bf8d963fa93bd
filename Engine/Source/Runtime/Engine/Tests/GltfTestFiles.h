// Tiny glTF files written by tests: a skinned mesh of a few triangles, each vertex bound to one
// joint, in glTF's axes as the content generator writes them (metres, +y up, +x forward, +z
// right). A temporary project holds them beside their asset files.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace GltfTestFiles
{
// A joint as glTF stores it: a place and turn relative to its parent, and the matrix that undoes
// its global bind transform. Nothing here derives one from the other, so a caller who moves a
// joint has to supply the matching InverseBind; the default identity fits only a joint whose
// global transform is identity.
struct FJoint
{
    std::string Name;
    // Index into the joints; -1 for the root.
    int Parent = -1;
    std::array<double, 3> Translation{0, 0, 0};
    // A quaternion in glTF's order x, y, z, w; the default is no rotation.
    std::array<double, 4> Rotation{0, 0, 0, 1};
    // Column-major, the inverse of the joint's global transform at bind time.
    std::array<float, 16> InverseBind{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

struct FTriangle
{
    // Corners in bind space, counter-clockwise seen from the front as glTF wants.
    std::array<std::array<float, 3>, 3> Corners;
    // Index into the joints given to WriteSkinnedMesh. It is written as one byte, so it has to
    // stay within 0 to 255.
    int Joint = 0;
};

// Accumulates the binary buffer, its views and accessors, as JSON text.
class FBufferWriter
{
public:
    // Appends the values to the buffer and returns the index of their accessor. Count is in
    // elements, not numbers: 9 floats of type VEC3 are 3. ComponentType has to match T, since
    // nothing checks it.
    template <typename T>
    int Add(const std::vector<T>& Values, int ComponentType, const char* Type, size_t Count)
    {
        // Pads to a multiple of 4, since glTF wants data aligned to its component size and the
        // largest used here is 4 bytes. After 5 bytes, 3 zeros are added and the next view starts
        // at 8.
        while (Bytes.size() % 4)
        {
            Bytes.push_back(0);
        }
        const size_t Offset = Bytes.size();
        Bytes.resize(Offset + Values.size() * sizeof(T));
        std::memcpy(Bytes.data() + Offset, Values.data(), Values.size() * sizeof(T));
        Views += (Views.empty() ? "" : ",") + std::string("{\"buffer\":0,\"byteOffset\":") + std::to_string(Offset) +
                 ",\"byteLength\":" + std::to_string(Values.size() * sizeof(T)) + "}";
        // Each call adds one view and one accessor, so the same number serves as the index of
        // both.
        const int Index = AccessorCount++;
        Accessors += (Accessors.empty() ? "" : ",") + std::string("{\"bufferView\":") + std::to_string(Index) +
                     ",\"componentType\":" + std::to_string(ComponentType) + ",\"count\":" + std::to_string(Count) +
                     ",\"type\":\"" + Type + "\"}";
        return Index;
    }

    std::vector<unsigned char> Bytes;
    std::string Views;
    std::string Accessors;
    int AccessorCount = 0;
};

inline std::string Numbers(const double* Values, int Count)
{
    std::string Out = "[";
    for (int Index = 0; Index < Count; ++Index)
    {
        // std::to_string writes six decimals, so 0.70710678 becomes 0.707107 and anything much
        // smaller than a millionth becomes 0.
        Out += (Index ? "," : "") + std::to_string(Values[Index]);
    }
    return Out + "]";
}

// Writes Folder/Name.gltf and Folder/Name.bin: node 0 the skinned mesh, nodes 1.. the joints.
inline void WriteSkinnedMesh(const std::filesystem::path& Folder, const std::string& Name,
                             const std::vector<FJoint>& Joints, const std::vector<FTriangle>& Triangles,
                             const std::array<double, 4>& BaseColor = {1, 0, 0, 1})
{
    FBufferWriter Buffer;
    std::vector<float> Positions;
    std::vector<float> Normals;
    std::vector<unsigned char> JointIds;
    std::vector<float> Weights;
    std::vector<uint32_t> Indices;
    for (const FTriangle& Triangle : Triangles)
    {
        for (const auto& Corner : Triangle.Corners)
        {
            // Taken before the corner is inserted, so it is the number of the vertex about to be
            // added. Corners aren't shared between triangles: two triangles give the indices 0 to
            // 5.
            Indices.push_back(uint32_t(Positions.size() / 3));
            Positions.insert(Positions.end(), Corner.begin(), Corner.end());
            // Each vertex gets glTF's up as its normal, whichever way the triangle faces.
            Normals.insert(Normals.end(), {0.0f, 1.0f, 0.0f});
            // glTF has four joint slots per vertex. Only the first is used, and its weight of 1
            // binds the vertex wholly to that joint.
            JointIds.insert(JointIds.end(), {(unsigned char)Triangle.Joint, 0, 0, 0});
            Weights.insert(Weights.end(), {1.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    const size_t VertexCount = Positions.size() / 3;
    // The component type goes with the vector's element type: 5126 with float, 5121 with unsigned
    // char and 5125 with uint32_t.
    const int PositionAccessor = Buffer.Add(Positions, 5126, "VEC3", VertexCount);
    const int NormalAccessor = Buffer.Add(Normals, 5126, "VEC3", VertexCount);
    const int JointAccessor = Buffer.Add(JointIds, 5121, "VEC4", VertexCount);
    const int WeightAccessor = Buffer.Add(Weights, 5126, "VEC4", VertexCount);
    const int IndexAccessor = Buffer.Add(Indices, 5125, "SCALAR", Indices.size());
    std::vector<float> InverseBinds;
    // In the order of Joints, because the skin pairs its joint list with these matrices by
    // position.
    for (const FJoint& Joint : Joints)
    {
        InverseBinds.insert(InverseBinds.end(), Joint.InverseBind.begin(), Joint.InverseBind.end());
    }
    const int BindAccessor = Buffer.Add(InverseBinds, 5126, "MAT4", Joints.size());

    // The mesh takes node 0, so joint i is node i + 1 wherever a node is named below.
    std::string Nodes = "{\"name\":\"" + Name + "\",\"mesh\":0,\"skin\":0}";
    std::string JointList;
    std::string SceneRoots = "0";
    for (size_t Index = 0; Index < Joints.size(); ++Index)
    {
        const FJoint& Joint = Joints[Index];
        std::string Children;
        // FJoint names its parent, but a glTF node lists its children, so every joint is searched
        // for those that point to this one. For a root and a tip, node 1 gets the children [2].
        for (size_t Other = 0; Other < Joints.size(); ++Other)
        {
            if (Joints[Other].Parent == int(Index))
            {
                Children += (Children.empty() ? "" : ",") + std::to_string(Other + 1);
            }
        }
        // The children key is left out when there are none, because glTF doesn't allow an empty
        // array there.
        Nodes += ",{\"name\":\"" + Joint.Name + "\",\"translation\":" + Numbers(Joint.Translation.data(), 3) +
                 ",\"rotation\":" + Numbers(Joint.Rotation.data(), 4) +
                 (Children.empty() ? "" : ",\"children\":[" + Children + "]") + "}";
        JointList += (Index ? "," : "") + std::to_string(Index + 1);
        // Only joints without a parent are listed in the scene; the others are reached through
        // their parents. A root and a tip give the scene nodes 0,1 and the skin joints 1,2.
        if (Joint.Parent < 0)
        {
            SceneRoots += "," + std::to_string(Index + 1);
        }
    }
    // Built after the last Add, so that the buffer's length, views and accessors are complete.
    // Names go in unescaped and must not hold quotes or backslashes.
    const std::string Json =
        "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[" + SceneRoots + "]}],\"nodes\":[" +
        Nodes + "],\"materials\":[{\"name\":\"Paint\",\"pbrMetallicRoughness\":{\"baseColorFactor\":" +
        Numbers(BaseColor.data(), 4) + "}}],\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":" +
        std::to_string(PositionAccessor) + ",\"NORMAL\":" + std::to_string(NormalAccessor) + ",\"JOINTS_0\":" +
        std::to_string(JointAccessor) + ",\"WEIGHTS_0\":" + std::to_string(WeightAccessor) +
        "},\"indices\":" + std::to_string(IndexAccessor) + ",\"material\":0,\"mode\":4}]}],\"skins\":[{\"joints\":[" +
        JointList + "],\"inverseBindMatrices\":" + std::to_string(BindAccessor) + "}],\"buffers\":[{\"uri\":\"" +
        Name + ".bin\",\"byteLength\":" + std::to_string(Buffer.Bytes.size()) + "}],\"bufferViews\":[" +
        Buffer.Views + "],\"accessors\":[" + Buffer.Accessors + "]}";
    // Folder has to exist already. The temporary stream closes at the end of the statement, so the
    // file is written out before a test loads it.
    std::ofstream(Folder / (Name + ".gltf")) << Json;
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // ends.
    std::ofstream(Folder / (Name + ".bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(Buffer.Bytes.data()), std::streamsize(Buffer.Bytes.size()));
}

// A project folder of the test's own as the project while alive; assets go in Content/Test.
class FScopedTestProject
{
public:
    FScopedTestProject()
    {
        // Null outside a running test, so the object has to be made within a test or its fixture.
        const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info();
        Folder = std::filesystem::temp_directory_path() /
                 ("korvane-gltf-" + std::string(Test->test_suite_name()) + "-" + Test->name());
        std::filesystem::create_directories(ContentFolder());
        // Kept before it is replaced, and put back by the destructor before the folder is deleted.
        PreviousProjectDir = FPaths::ProjectDir();
        FPaths::SetProjectDir(FString(Folder.string().c_str()) + TEXT("/"));
    }
    ~FScopedTestProject()
    {
        FPaths::SetProjectDir(PreviousProjectDir);
        std::filesystem::remove_all(Folder);
    }
    std::filesystem::path ContentFolder() const { return Folder / "Content" / "Test"; }
    void WriteAsset(const std::string& Name, const std::string& Json) const
    {
        // The file's name without .json is the asset's name: "Walk_AnimBP" is then found as
        // /Game/Test/Walk_AnimBP.
        std::ofstream(ContentFolder() / (Name + ".json")) << Json;
    }

    std::filesystem::path Folder;

private:
    FString PreviousProjectDir;
};
} // namespace GltfTestFiles
