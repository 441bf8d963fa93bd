/*
 * Reads a glTF file through tinygltf and turns its meshes, materials and first skin into engine
 * data. Load fills the Model that the Read methods draw on, so it has to succeed first. Geometry
 * is read into FRawVertex, passed through a node or inverse bind matrix by MakeVertex, and added
 * to a section by AppendTriangles. Matrices stay in glTF axes until the Convert methods swap Y and
 * Z, which mirrors space and is why triangle corners are reordered. Skinned meshes aren't blended:
 * they are cut into rigid pieces, with one bone for each triangle.
 */
#include "GltfImport.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <array>
#include <cmath>

namespace
{
// [SECTION] Matrices: column-major 4 x 4, as glTF stores them.
using FMatrix4 = std::array<double, 16>;

constexpr FMatrix4 IdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Returns A * B, so B acts on a point first. If A moves by 5 along X and B doubles, the result has
// 2 at index 0 and 5 at index 12, and sends x = 1 to 7.
FMatrix4 Multiply(const FMatrix4& A, const FMatrix4& B)
{
    FMatrix4 Out{};
    for (int Column = 0; Column < 4; ++Column)
    {
        for (int Row = 0; Row < 4; ++Row)
        {
            double Sum = 0.0;
            for (int K = 0; K < 4; ++K)
            {
                Sum += A[K * 4 + Row] * B[Column * 4 + K];
            }
            Out[Column * 4 + Row] = Sum;
        }
    }
    return Out;
}

std::array<double, 3> TransformPoint(const FMatrix4& M, const float* P)
{
    std::array<double, 3> Out;
    for (int Row = 0; Row < 3; ++Row)
    {
        // The point counts as having w = 1, so the translation at indices 12 to 14 is added. The
        // bottom row is ignored, which suits affine matrices.
        Out[Row] = M[Row] * P[0] + M[4 + Row] * P[1] + M[8 + Row] * P[2] + M[12 + Row];
    }
    return Out;
}

// Normals follow the inverse transpose; the cofactor matrix is that times the determinant,
// and the normal is normalised afterwards, so only the determinant's sign is kept.
std::array<double, 3> TransformNormal(const FMatrix4& M, const float* N)
{
    const double* C0 = &M[0];
    const double* C1 = &M[4];
    const double* C2 = &M[8];
    const auto Cross = [](const double* A, const double* B) {
        return std::array<double, 3>{A[1] * B[2] - A[2] * B[1], A[2] * B[0] - A[0] * B[2], A[0] * B[1] - A[1] * B[0]};
    };
    // These are the columns of the cofactor matrix. Stretching X by 2 gives (1, 0, 0), (0, 2, 0)
    // and (0, 0, 2), so a normal along (1, 1, 0) turns towards (1, 2, 0) and stays perpendicular
    // to its stretched surface.
    const std::array<double, 3> R0 = Cross(C1, C2);
    const std::array<double, 3> R1 = Cross(C2, C0);
    const std::array<double, 3> R2 = Cross(C0, C1);
    std::array<double, 3> Out;
    for (int Row = 0; Row < 3; ++Row)
    {
        Out[Row] = R0[Row] * N[0] + R1[Row] * N[1] + R2[Row] * N[2];
    }
    const double Length = std::sqrt(Out[0] * Out[0] + Out[1] * Out[1] + Out[2] * Out[2]);
    // A zero normal, or one flattened by a zero scale, has no direction. It is left as it is
    // instead of being divided by zero.
    if (Length > 1e-12)
    {
        for (double& Value : Out)
        {
            Value /= Length;
        }
    }
    return Out;
}

// Determinant of the upper-left 3 x 3 part. The callers use only its sign: a negative one means
// that the matrix mirrors.
double Determinant3(const FMatrix4& M)
{
    return M[0] * (M[5] * M[10] - M[6] * M[9]) - M[4] * (M[1] * M[10] - M[2] * M[9]) +
           M[8] * (M[1] * M[6] - M[2] * M[5]);
}

// Builds translation * rotation * scale, so each rotation column is multiplied by the scale of its
// own axis. Empty vectors stand for fields the node doesn't have and give no move, no turn and a
// scale of 1. The rotation is in x, y, z, w order and has to be of unit length for these formulas
// to hold.
FMatrix4 MatrixFromTRS(const std::vector<double>& T, const std::vector<double>& R, const std::vector<double>& S)
{
    const double X = R.size() == 4 ? R[0] : 0.0;
    const double Y = R.size() == 4 ? R[1] : 0.0;
    const double Z = R.size() == 4 ? R[2] : 0.0;
    const double W = R.size() == 4 ? R[3] : 1.0;
    const double Sx = S.size() == 3 ? S[0] : 1.0;
    const double Sy = S.size() == 3 ? S[1] : 1.0;
    const double Sz = S.size() == 3 ? S[2] : 1.0;
    FMatrix4 M = {(1 - 2 * (Y * Y + Z * Z)) * Sx, 2 * (X * Y + Z * W) * Sx, 2 * (X * Z - Y * W) * Sx, 0,
                  2 * (X * Y - Z * W) * Sy, (1 - 2 * (X * X + Z * Z)) * Sy, 2 * (Y * Z + X * W) * Sy, 0,
                  2 * (X * Z + Y * W) * Sz, 2 * (Y * Z - X * W) * Sz, (1 - 2 * (X * X + Y * Y)) * Sz, 0,
                  T.size() == 3 ? T[0] : 0.0, T.size() == 3 ? T[1] : 0.0, T.size() == 3 ? T[2] : 0.0, 1};
    return M;
}

FMatrix4 NodeLocalMatrix(const tinygltf::Node& Node)
{
    // A glTF node has either a full matrix or separate translation, rotation and scale. The matrix
    // is used whenever it is there.
    if (Node.matrix.size() == 16)
    {
        FMatrix4 M;
        std::copy(Node.matrix.begin(), Node.matrix.end(), M.begin());
        return M;
    }
    return MatrixFromTRS(Node.translation, Node.rotation, Node.scale);
}

// Splits a matrix without shear into translation, rotation and scale (glTF axes).
void DecomposeMatrix(const FMatrix4& M, double OutT[3], double OutR[4], double OutS[3])
{
    for (int Axis = 0; Axis < 3; ++Axis)
    {
        OutT[Axis] = M[12 + Axis];
        const double* Column = &M[Axis * 4];
        // Rotation columns have length 1, so the length of a column is the scale of that axis: (0,
        // 2, 0) gives 2.
        OutS[Axis] = std::sqrt(Column[0] * Column[0] + Column[1] * Column[1] + Column[2] * Column[2]);
    }
    // Lengths can't be negative, so a mirror would be lost and R wouldn't be a rotation that a
    // quaternion can hold. Which axis was mirrored can't be told from the matrix; putting the sign
    // on X still multiplies back to the same matrix.
    if (Determinant3(M) < 0.0)
    {
        OutS[0] = -OutS[0];
    }
    double R[9];
    for (int Axis = 0; Axis < 3; ++Axis)
    {
        for (int Row = 0; Row < 3; ++Row)
        {
            // An axis scaled to zero has lost its direction, so the identity's column takes its
            // place.
            R[Axis * 3 + Row] = OutS[Axis] != 0.0 ? M[Axis * 4 + Row] / OutS[Axis] : (Axis == Row ? 1.0 : 0.0);
        }
    }
    // R is column-major: R[c * 3 + r] is row r of column c.
    const auto At = [&R](int Row, int Column) { return R[Column * 3 + Row]; };
    const double Trace = At(0, 0) + At(1, 1) + At(2, 2);
    // Each branch takes its square root for a component that is well away from zero, because the
    // others are divided by it. A half turn about X has the diagonal 1, -1, -1 and a trace of -1;
    // the first formula would divide by zero, while the second gets S = 4, x = 1 and w = 0.
    if (Trace > 0.0)
    {
        const double S = std::sqrt(Trace + 1.0) * 2.0;
        OutR[3] = 0.25 * S;
        OutR[0] = (At(2, 1) - At(1, 2)) / S;
        OutR[1] = (At(0, 2) - At(2, 0)) / S;
        OutR[2] = (At(1, 0) - At(0, 1)) / S;
    }
    else if (At(0, 0) > At(1, 1) && At(0, 0) > At(2, 2))
    {
        const double S = std::sqrt(1.0 + At(0, 0) - At(1, 1) - At(2, 2)) * 2.0;
        OutR[3] = (At(2, 1) - At(1, 2)) / S;
        OutR[0] = 0.25 * S;
        OutR[1] = (At(0, 1) + At(1, 0)) / S;
        OutR[2] = (At(0, 2) + At(2, 0)) / S;
    }
    else if (At(1, 1) > At(2, 2))
    {
        const double S = std::sqrt(1.0 + At(1, 1) - At(0, 0) - At(2, 2)) * 2.0;
        OutR[3] = (At(0, 2) - At(2, 0)) / S;
        OutR[0] = (At(0, 1) + At(1, 0)) / S;
        OutR[1] = 0.25 * S;
        OutR[2] = (At(1, 2) + At(2, 1)) / S;
    }
    else
    {
        const double S = std::sqrt(1.0 + At(2, 2) - At(0, 0) - At(1, 1)) * 2.0;
        OutR[3] = (At(1, 0) - At(0, 1)) / S;
        OutR[0] = (At(0, 2) + At(2, 0)) / S;
        OutR[1] = (At(1, 2) + At(2, 1)) / S;
        OutR[2] = 0.25 * S;
    }
}

// Splits the matrix first because position, rotation and scale each change axes by a different
// rule.
FTransform ConvertMatrix(const FMatrix4& M)
{
    double T[3];
    double R[4];
    double S[3];
    DecomposeMatrix(M, T, R, S);
    FQuat Rotation = FGltfImport::ConvertRotation(R);
    // The quaternion comes from rounded matrix entries, so its length may be slightly off 1.
    Rotation.Normalize();
    return FTransform(Rotation, FGltfImport::ConvertPosition(T), FGltfImport::ConvertScale(S));
}

// [SECTION] Accessors
// Element Index of an accessor as up to four floats; normalised integers become [0, 1], other
// integers keep their value (joint indices).
bool ReadElement(const tinygltf::Model& Model, const tinygltf::Accessor& Accessor, size_t Index, float* Out,
                 int Count)
{
    // Each failure is found before the first write to Out, so on false the caller's values are
    // still there. ReadRawVertices relies on this to keep its defaults.
    if (Accessor.bufferView < 0 || Accessor.bufferView >= int(Model.bufferViews.size()) || Index >= Accessor.count)
    {
        return false;
    }
    const tinygltf::BufferView& View = Model.bufferViews[Accessor.bufferView];
    if (View.buffer < 0 || View.buffer >= int(Model.buffers.size()))
    {
        return false;
    }
    const tinygltf::Buffer& Buffer = Model.buffers[View.buffer];
    // This is the view's own stride or, if it sets none, the packed size of an element.
    // Interleaved and packed buffers are therefore read the same way.
    const int Stride = Accessor.ByteStride(View);
    const int ComponentSize = tinygltf::GetComponentSizeInBytes(uint32_t(Accessor.componentType));
    const int Components = tinygltf::GetNumComponentsInType(uint32_t(Accessor.type));
    if (Stride <= 0 || ComponentSize <= 0 || Components <= 0)
    {
        return false;
    }
    const size_t Start = View.byteOffset + Accessor.byteOffset + Index * size_t(Stride);
    // The element's end has to fit as well as its start: three floats take 12 bytes, so a Start of
    // 90 fails in a buffer of 100.
    if (Start + size_t(ComponentSize) * size_t(Components) > Buffer.data.size())
    {
        return false;
    }
    const unsigned char* Bytes = Buffer.data.data() + Start;
    for (int Component = 0; Component < Count; ++Component)
    {
        if (Component >= Components)
        {
            // Components the accessor lacks become 0, except the fourth, which becomes 1. An RGB
            // colour read with a Count of 4 is thus opaque.
            Out[Component] = Component == 3 ? 1.0f : 0.0f;
            continue;
        }
        const unsigned char* At = Bytes + Component * ComponentSize;
        switch (Accessor.componentType)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // Copied with memcpy because the address needn't be aligned for a float.
            std::memcpy(&Out[Component], At, 4);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            Out[Component] = Accessor.normalized ? float(*At) / 255.0f : float(*At);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        {
            uint16_t Value;
            std::memcpy(&Value, At, 2);
            Out[Component] = Accessor.normalized ? float(Value) / 65535.0f : float(Value);
            break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        {
            uint32_t Value;
            std::memcpy(&Value, At, 4);
            Out[Component] = float(Value);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

const tinygltf::Accessor* FindAttribute(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive,
                                        const char* Name)
{
    const auto Found = Primitive.attributes.find(Name);
    // An accessor index out of range is treated like an absent attribute, so callers need only
    // test for null.
    if (Found == Primitive.attributes.end() || Found->second < 0 || Found->second >= int(Model.accessors.size()))
    {
        return nullptr;
    }
    return &Model.accessors[Found->second];
}

// The triangle corners of a primitive, three per triangle, in glTF order.
bool ReadTriangleIndices(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive, size_t VertexCount,
                         std::vector<uint32_t>& OutIndices)
{
    // Strips, fans, lines and points are refused, and the callers then skip the primitive. A mode
    // of -1 is taken as triangles.
    if (Primitive.mode != TINYGLTF_MODE_TRIANGLES && Primitive.mode != -1)
    {
        return false;
    }
    OutIndices.clear();
    if (Primitive.indices < 0)
    {
        // Without an index accessor the vertices are used in order, so 0, 1, 2 form the first
        // triangle.
        for (size_t Index = 0; Index < VertexCount; ++Index)
        {
            OutIndices.push_back(uint32_t(Index));
        }
    }
    else
    {
        if (Primitive.indices >= int(Model.accessors.size()))
        {
            return false;
        }
        const tinygltf::Accessor& Accessor = Model.accessors[Primitive.indices];
        for (size_t Index = 0; Index < Accessor.count; ++Index)
        {
            float Value = 0.0f;
            // One index at or past VertexCount rejects the whole primitive, since later steps use
            // these values as array positions without testing them again.
            if (!ReadElement(Model, Accessor, Index, &Value, 1) || size_t(Value) >= VertexCount)
            {
                return false;
            }
            OutIndices.push_back(uint32_t(Value));
        }
    }
    // Drops an incomplete triangle at the end: 8 indices become 6.
    OutIndices.resize(OutIndices.size() / 3 * 3);
    return true;
}

// A primitive's vertices as the file has them, before any transform.
struct FRawVertex
{
    // The values below remain for attributes that are absent or can't be read, such as white for
    // the colour.
    float Position[3] = {0, 0, 0};
    float Normal[3] = {0, 0, 1};
    float UV[2] = {0, 0};
    float Color[4] = {1, 1, 1, 1};
    // A position in the skin's joint list, not a node index.
    int32 Joint = 0;
};

bool ReadRawVertices(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive,
                     std::vector<FRawVertex>& OutVertices)
{
    const tinygltf::Accessor* Positions = FindAttribute(Model, Primitive, "POSITION");
    // Positions are required and set the number of vertices. The other attributes are optional,
    // and failing to read one isn't an error.
    if (!Positions)
    {
        return false;
    }
    const tinygltf::Accessor* Normals = FindAttribute(Model, Primitive, "NORMAL");
    const tinygltf::Accessor* UVs = FindAttribute(Model, Primitive, "TEXCOORD_0");
    const tinygltf::Accessor* Colors = FindAttribute(Model, Primitive, "COLOR_0");
    const tinygltf::Accessor* Joints = FindAttribute(Model, Primitive, "JOINTS_0");
    const tinygltf::Accessor* Weights = FindAttribute(Model, Primitive, "WEIGHTS_0");
    OutVertices.assign(Positions->count, FRawVertex());
    for (size_t Index = 0; Index < Positions->count; ++Index)
    {
        FRawVertex& Vertex = OutVertices[Index];
        if (!ReadElement(Model, *Positions, Index, Vertex.Position, 3))
        {
            return false;
        }
        if (Normals)
        {
            ReadElement(Model, *Normals, Index, Vertex.Normal, 3);
        }
        if (UVs)
        {
            ReadElement(Model, *UVs, Index, Vertex.UV, 2);
        }
        if (Colors)
        {
            ReadElement(Model, *Colors, Index, Vertex.Color, 4);
        }
        if (Joints && Weights)
        {
            float JointValues[4];
            float WeightValues[4];
            if (ReadElement(Model, *Joints, Index, JointValues, 4) && ReadElement(Model, *Weights, Index, WeightValues, 4))
            {
                // Keeps only the heaviest of the four influences, since a triangle will follow a
                // single bone. Weights of 0.2, 0.5, 0.3 and 0 pick slot 1. The comparison is
                // strict, so the lower slot wins a tie.
                int Best = 0;
                for (int Slot = 1; Slot < 4; ++Slot)
                {
                    Best = WeightValues[Slot] > WeightValues[Best] ? Slot : Best;
                }
                Vertex.Joint = int32(JointValues[Best]);
            }
        }
    }
    return true;
}

uint8 ColorByte(float Value)
{
    // The clamp keeps values outside the range from overflowing the byte, and adding 0.5 rounds to
    // the nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return uint8(FMath::Clamp(Value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

FRenderVertex MakeVertex(const FRawVertex& Raw, const FMatrix4& Transform)
{
    // The matrix is in glTF axes, so it has to be applied before the conversion to engine axes.
    const std::array<double, 3> Position = TransformPoint(Transform, Raw.Position);
    const std::array<double, 3> Normal = TransformNormal(Transform, Raw.Normal);
    FRenderVertex Vertex;
    Vertex.Position = FGltfImport::ConvertPosition(Position.data());
    Vertex.Normal = FGltfImport::ConvertDirection(Normal.data());
    Vertex.UV = FVector2D(Raw.UV[0], Raw.UV[1]);
    Vertex.Color = FColor(ColorByte(Raw.Color[0]), ColorByte(Raw.Color[1]), ColorByte(Raw.Color[2]),
                          ColorByte(Raw.Color[3]));
    return Vertex;
}

// Appends triangles to a mesh, reversing each one's corners for the engine's mirrored axes; a
// transform that mirrors on its own reverses them once more.
void AppendTriangles(FMeshData& Mesh, const std::vector<FRenderVertex>& Vertices,
                     const std::vector<uint32_t>& Indices, bool bTransformMirrors)
{
    // Taken before the new vertices are added, to shift the indices past those already in the
    // mesh. With 10 vertices present, the triangle 0, 1, 2 becomes 10, 12, 11, or 10, 11, 12 if
    // the transform mirrors.
    const uint32 Base = uint32(Mesh.Vertices.Num());
    for (const FRenderVertex& Vertex : Vertices)
    {
        Mesh.Vertices.Add(Vertex);
    }
    for (size_t Corner = 0; Corner + 2 < Indices.size(); Corner += 3)
    {
        Mesh.Indices.Add(Base + Indices[Corner]);
        Mesh.Indices.Add(Base + Indices[Corner + (bTransformMirrors ? 1 : 2)]);
        Mesh.Indices.Add(Base + Indices[Corner + (bTransformMirrors ? 2 : 1)]);
    }
}

// Finds the material's section or adds one, so primitives that share a material end up in one
// mesh. The reference points into the array and holds only until another section is added.
FMeshData& SectionFor(TArray<FGltfSection>& Sections, int32 MaterialIndex)
{
    for (FGltfSection& Section : Sections)
    {
        if (Section.MaterialIndex == MaterialIndex)
        {
            return Section.Mesh;
        }
    }
    FGltfSection& Added = Sections.Emplace_GetRef();
    Added.MaterialIndex = MaterialIndex;
    return Added.Mesh;
}

// Global transforms of every node of the default scene (identity for nodes outside it).
std::vector<FMatrix4> NodeGlobalMatrices(const tinygltf::Model& Model)
{
    std::vector<FMatrix4> Globals(Model.nodes.size(), IdentityMatrix);
    std::vector<bool> Visited(Model.nodes.size(), false);
    std::vector<std::pair<int, FMatrix4>> Stack;
    // Falls back to the first scene when the file names no default. With no scenes at all, the
    // matrices stay at identity.
    const int SceneIndex = Model.defaultScene >= 0 ? Model.defaultScene : 0;
    if (SceneIndex < int(Model.scenes.size()))
    {
        for (int Root : Model.scenes[SceneIndex].nodes)
        {
            Stack.emplace_back(Root, IdentityMatrix);
        }
    }
    while (!Stack.empty())
    {
        // This is a copy, because the entry is popped before it is used. Each entry carries its
        // parent's finished global matrix, so a parent is always computed before its children.
        const auto [Node, ParentGlobal] = Stack.back();
        Stack.pop_back();
        // The visited test ends cycles in the node graph; a node listed twice keeps the transform
        // it was first reached with.
        if (Node < 0 || Node >= int(Model.nodes.size()) || Visited[Node])
        {
            continue;
        }
        Visited[Node] = true;
        Globals[Node] = Multiply(ParentGlobal, NodeLocalMatrix(Model.nodes[Node]));
        for (int Child : Model.nodes[Node].children)
        {
            Stack.emplace_back(Child, Globals[Node]);
        }
    }
    return Globals;
}

// Turns the nodes' child lists round to give each node its parent, or -1 if it has none. If two
// nodes list the same child, the later one wins.
std::vector<int> NodeParents(const tinygltf::Model& Model)
{
    std::vector<int> Parents(Model.nodes.size(), -1);
    for (size_t Node = 0; Node < Model.nodes.size(); ++Node)
    {
        for (int Child : Model.nodes[Node].children)
        {
            if (Child >= 0 && Child < int(Parents.size()))
            {
                Parents[Child] = int(Node);
            }
        }
    }
    return Parents;
}

FMatrix4 InverseBindMatrix(const tinygltf::Model& Model, const tinygltf::Skin& Skin, size_t JointSlot)
{
    // A glTF skin may leave these matrices out, which means identity. Identity is also the answer
    // for an accessor of another type, one too short for the slot, or data that runs past the
    // buffer.
    if (Skin.inverseBindMatrices < 0 || Skin.inverseBindMatrices >= int(Model.accessors.size()))
    {
        return IdentityMatrix;
    }
    const tinygltf::Accessor& Accessor = Model.accessors[Skin.inverseBindMatrices];
    if (Accessor.type != TINYGLTF_TYPE_MAT4 || Accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        Accessor.bufferView < 0 || JointSlot >= Accessor.count)
    {
        return IdentityMatrix;
    }
    const tinygltf::BufferView& View = Model.bufferViews[Accessor.bufferView];
    const tinygltf::Buffer& Buffer = Model.buffers[View.buffer];
    const size_t Start = View.byteOffset + Accessor.byteOffset + JointSlot * size_t(Accessor.ByteStride(View));
    // The 64 bytes are the sixteen floats copied below.
    if (Start + 64 > Buffer.data.size())
    {
        return IdentityMatrix;
    }
    float Values[16];
    std::memcpy(Values, Buffer.data.data() + Start, sizeof(Values));
    FMatrix4 M;
    std::copy(Values, Values + 16, M.begin());
    return M;
}
// The bone a triangle moves with: the one most of its corners belong to, the first corner's
// on a tie.
int32 TriangleJoint(const std::vector<FRawVertex>& Raw, const uint32_t* Corners)
{
    const int32 A = Raw[Corners[0]].Joint;
    const int32 B = Raw[Corners[1]].Joint;
    const int32 C = Raw[Corners[2]].Joint;
    // Corners 1, 2, 2 give 2, while 1, 2, 1 and 1, 2, 3 both give 1. If A matches either of the
    // others, it is already the majority.
    return (B == C && A != B) ? B : A;
}

// Cuts one skinned primitive into (bone, material) pieces, each in its bone's space: a corner
// in bind space goes to the bone's space by the bone's inverse bind matrix, as skinning does.
void AppendBoneSections(const tinygltf::Model& Model, const tinygltf::Skin& Skin, const std::vector<int>& BoneOfSlot,
                        const std::vector<FRawVertex>& Raw, const std::vector<uint32_t>& Indices, int32 MaterialIndex,
                        TArray<FGltfBoneSection>& OutSections)
{
    std::vector<std::vector<uint32_t>> CornersBySlot(Skin.joints.size());
    for (size_t Corner = 0; Corner + 2 < Indices.size(); Corner += 3)
    {
        const int32 Slot = TriangleJoint(Raw, &Indices[Corner]);
        // Triangles whose joint slot is outside the skin or has no bone are dropped.
        if (Slot >= 0 && Slot < int32(Skin.joints.size()) && BoneOfSlot[Slot] >= 0)
        {
            CornersBySlot[Slot].insert(CornersBySlot[Slot].end(), &Indices[Corner], &Indices[Corner] + 3);
        }
    }
    for (size_t Slot = 0; Slot < CornersBySlot.size(); ++Slot)
    {
        if (CornersBySlot[Slot].empty())
        {
            continue;
        }
        const FMatrix4 InverseBind = InverseBindMatrix(Model, Skin, Slot);
        // Maps a vertex of the primitive to its place in this piece, with -1 for not yet used.
        // Corners 7, 9, 4 and 4, 9, 8 become 0, 1, 2 and 2, 1, 3. A vertex shared by triangles of
        // two bones is converted once for each, as their matrices differ.
        std::vector<int64> Remap(Raw.size(), -1);
        std::vector<FRenderVertex> Vertices;
        std::vector<uint32_t> Local;
        for (uint32_t Corner : CornersBySlot[Slot])
        {
            if (Remap[Corner] < 0)
            {
                Remap[Corner] = int64(Vertices.size());
                Vertices.push_back(MakeVertex(Raw[Corner], InverseBind));
            }
            Local.push_back(uint32_t(Remap[Corner]));
        }
        // An earlier primitive may have started a section for this bone and material, and this
        // piece then joins it.
        FGltfBoneSection* Section = OutSections.FindByPredicate([&](const FGltfBoneSection& Existing) {
            return Existing.BoneIndex == BoneOfSlot[Slot] && Existing.MaterialIndex == MaterialIndex;
        });
        if (!Section)
        {
            Section = &OutSections.Emplace_GetRef();
            Section->BoneIndex = BoneOfSlot[Slot];
            Section->MaterialIndex = MaterialIndex;
        }
        AppendTriangles(Section->Mesh, Vertices, Local, Determinant3(InverseBind) < 0.0);
    }
}
} // namespace

FGltfImport::FGltfImport() : Model(std::make_unique<tinygltf::Model>())
{
}

FGltfImport::~FGltfImport() = default;

bool FGltfImport::Load(const FString& Filename, FString& OutError)
{
    tinygltf::TinyGLTF Loader;
    std::string Error;
    std::string Warning;
    const std::string Path = TCHAR_TO_UTF8(*Filename);
    // The file name, not the content, picks the parser: names not ending in .glb are read as JSON
    // text.
    const bool bBinary = Filename.EndsWith(TEXT(".glb"));
    const bool bLoaded = bBinary ? Loader.LoadBinaryFromFile(Model.get(), &Error, &Warning, Path)
                                 : Loader.LoadASCIIFromFile(Model.get(), &Error, &Warning, Path);
    if (!bLoaded)
    {
        OutError = FString::Printf(TEXT("cannot read glTF file %s: %s"), *Filename,
                                   *FString(UTF8_TO_TCHAR(Error.c_str())).TrimStartAndEnd());
    }
    return bLoaded;
}

TArray<FGltfMaterial> FGltfImport::ReadMaterials() const
{
    TArray<FGltfMaterial> Materials;
    // Keeps the file's order, so a section's MaterialIndex can index this array directly. A
    // primitive without a material has -1 instead.
    for (const tinygltf::Material& Source : Model->materials)
    {
        FGltfMaterial& Material = Materials.Emplace_GetRef();
        Material.Name = UTF8_TO_TCHAR(Source.name.c_str());
        const std::vector<double>& Factor = Source.pbrMetallicRoughness.baseColorFactor;
        if (Factor.size() == 4)
        {
            Material.BaseColor = FLinearColor(float(Factor[0]), float(Factor[1]), float(Factor[2]), float(Factor[3]));
        }
        // Only BLEND counts as translucent; OPAQUE and MASK both give false.
        Material.bTranslucent = Source.alphaMode == "BLEND";
        Material.bTwoSided = Source.doubleSided;
    }
    return Materials;
}

TArray<FGltfSection> FGltfImport::ReadStaticSections() const
{
    TArray<FGltfSection> Sections;
    const std::vector<FMatrix4> Globals = NodeGlobalMatrices(*Model);
    // These buffers are shared by the primitives to reuse their memory, and each is refilled
    // before it is used.
    std::vector<FRawVertex> Raw;
    std::vector<uint32_t> Indices;
    std::vector<FRenderVertex> Vertices;
    for (size_t NodeIndex = 0; NodeIndex < Model->nodes.size(); ++NodeIndex)
    {
        const tinygltf::Node& Node = Model->nodes[NodeIndex];
        // Nodes with a skin are left to ReadSkeleton, which sorts their triangles by bone.
        if (Node.mesh < 0 || Node.mesh >= int(Model->meshes.size()) || Node.skin >= 0)
        {
            continue;
        }
        const FMatrix4& Global = Globals[NodeIndex];
        for (const tinygltf::Primitive& Primitive : Model->meshes[Node.mesh].primitives)
        {
            // An unreadable primitive is skipped, and the rest of the mesh is still imported.
            if (!ReadRawVertices(*Model, Primitive, Raw) || !ReadTriangleIndices(*Model, Primitive, Raw.size(), Indices))
            {
                continue;
            }
            Vertices.clear();
            for (const FRawVertex& Vertex : Raw)
            {
                // The node's transform is baked into the vertices, so a mesh used by two nodes is
                // added twice, once at each place.
                Vertices.push_back(MakeVertex(Vertex, Global));
            }
            AppendTriangles(SectionFor(Sections, Primitive.material), Vertices, Indices, Determinant3(Global) < 0.0);
        }
    }
    return Sections;
}

bool FGltfImport::ReadSkeleton(TArray<FGltfBone>& OutBones, TArray<FGltfBoneSection>& OutSections) const
{
    // Without a skin both outputs are left untouched. Otherwise only the first skin is read, and
    // both are replaced.
    if (Model->skins.empty())
    {
        return false;
    }
    const tinygltf::Skin& Skin = Model->skins[0];
    const std::vector<int> Parents = NodeParents(*Model);
    const std::vector<FMatrix4> Globals = NodeGlobalMatrices(*Model);

    // Bones in an order where each parent comes first: repeatedly take joints whose joint
    // parent is already placed.
    std::vector<int> BoneOfSlot(Skin.joints.size(), -1);
    // The inverse of BoneOfSlot: one maps joint slots to bones, the other bones to slots.
    std::vector<int> SlotOfBone;
    const auto JointParentSlot = [&](size_t Slot) {
        // Climbs past nodes that aren't joints to the nearest ancestor that is one. A result of -1
        // makes the joint a root bone.
        for (int Node = Parents[Skin.joints[Slot]]; Node >= 0; Node = Parents[Node])
        {
            for (size_t Other = 0; Other < Skin.joints.size(); ++Other)
            {
                if (Skin.joints[Other] == Node)
                {
                    return int(Other);
                }
            }
        }
        return -1;
    };
    // If the skin lists a hand before the arm that is its parent, the first pass places only the
    // arm, as bone 0, and the second places the hand as bone 1. A pass that places nothing ends
    // the loop.
    for (bool bPlacedAny = true; bPlacedAny && SlotOfBone.size() < Skin.joints.size();)
    {
        bPlacedAny = false;
        for (size_t Slot = 0; Slot < Skin.joints.size(); ++Slot)
        {
            const int ParentSlot = JointParentSlot(Slot);
            if (BoneOfSlot[Slot] < 0 && (ParentSlot < 0 || BoneOfSlot[ParentSlot] >= 0))
            {
                BoneOfSlot[Slot] = int(SlotOfBone.size());
                SlotOfBone.push_back(int(Slot));
                bPlacedAny = true;
            }
        }
    }

    OutBones.Reset();
    for (int Slot : SlotOfBone)
    {
        const int Node = Skin.joints[Slot];
        const int ParentSlot = JointParentSlot(size_t(Slot));
        FGltfBone& Bone = OutBones.Emplace_GetRef();
        Bone.Name = UTF8_TO_TCHAR(Model->nodes[Node].name.c_str());
        // The parent was placed earlier, so this index is always lower than the bone's own.
        Bone.ParentIndex = ParentSlot >= 0 ? BoneOfSlot[ParentSlot] : INDEX_NONE;
        const FTransform Global = ConvertMatrix(Globals[Node]);
        // The left transform acts first: from the bone to the scene, then from the scene into the
        // parent bone. Nodes between two joints are folded into the result, and a root bone keeps
        // the transforms of the nodes above it.
        Bone.LocalRefPose =
            ParentSlot >= 0 ? Global * ConvertMatrix(Globals[Skin.joints[ParentSlot]]).Inverse() : Global;
    }

    OutSections.Reset();
    std::vector<FRawVertex> Raw;
    std::vector<uint32_t> Indices;
    for (const tinygltf::Node& Node : Model->nodes)
    {
        // The node's own transform isn't used, because in glTF the joints alone place a skinned
        // mesh.
        if (Node.mesh < 0 || Node.mesh >= int(Model->meshes.size()) || Node.skin != 0)
        {
            continue;
        }
        for (const tinygltf::Primitive& Primitive : Model->meshes[Node.mesh].primitives)
        {
            if (!ReadRawVertices(*Model, Primitive, Raw) || !ReadTriangleIndices(*Model, Primitive, Raw.size(), Indices))
            {
                continue;
            }
            AppendBoneSections(*Model, Skin, BoneOfSlot, Raw, Indices, Primitive.material, OutSections);
        }
    }
    // A skeleton with bones but no readable triangles still counts as success.
    return !OutBones.IsEmpty();
}

// Goes from metres with Y up to centimetres with Z up: (1, 2, 3) becomes (100, 300, 200).
FVector FGltfImport::ConvertPosition(const double* Metres)
{
    return FVector(float(Metres[0] * 100.0), float(Metres[2] * 100.0), float(Metres[1] * 100.0));
}

// Swaps the same axes as ConvertPosition but leaves out the factor of 100, so a unit normal stays
// of unit length.
FVector FGltfImport::ConvertDirection(const double* Direction)
{
    return FVector(float(Direction[0]), float(Direction[2]), float(Direction[1]));
}

// A quarter turn about glTF's Y, (0, 0.707, 0, 0.707), becomes (0, 0, -0.707, 0.707), a turn about
// the engine's Z with the opposite sign.
FQuat FGltfImport::ConvertRotation(const double* XYZW)
{
    // Under a mirror the rotation axis maps like a position and the angle changes sign.
    return FQuat(-float(XYZW[0]), -float(XYZW[2]), -float(XYZW[1]), float(XYZW[3]));
}

// Factors move with their axes but have no unit or direction, so neither 100 nor a sign change
// applies: (1, 2, 3) becomes (1, 3, 2). A mirror that DecomposeMatrix put on X stays on X.
FVector FGltfImport::ConvertScale(const double* Scale)
{
    return FVector(float(Scale[0]), float(Scale[2]), float(Scale[1]));
}
