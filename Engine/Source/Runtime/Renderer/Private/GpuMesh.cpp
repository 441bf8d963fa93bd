/*
 * Keeps one indexed mesh in GPU buffers that are created and described once, then refilled by
 * Upload. Callers pass a mesh through IsDrawable first, since Upload reads vertices by index
 * without checking them. Draw needs only the vertex array, which remembers the layout and the
 * index buffer.
 */
#include "GpuMesh.h"

#include <cstddef>

namespace
{
void SetAttribute(GLuint Index, GLint Size, GLenum Type, bool bNormalized, SIZE_T Offset)
{
    GL_CHECK(glEnableVertexAttribArray(Index));
    GL_CHECK(glVertexAttribPointer(Index, Size, Type, bNormalized ? GL_TRUE : GL_FALSE, sizeof(FRenderVertex),
                                   reinterpret_cast<const void*>(Offset)));
}
} // namespace

FGpuMesh::FGpuMesh()
{
    GL_CHECK(glGenVertexArrays(1, &VertexArray));
    GL_CHECK(glGenBuffers(1, &VertexBuffer));
    GL_CHECK(glGenBuffers(1, &IndexBuffer));
    GL_CHECK(glBindVertexArray(VertexArray));
    // Each attribute pointer records the array buffer bound at that moment, so this bind must come
    // before SetAttribute. Upload refills the same buffer names, which keeps the pointers valid.
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer));
    GL_CHECK(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer));
    SetAttribute(0, 3, GL_FLOAT, false, offsetof(FRenderVertex, Position));
    SetAttribute(1, 3, GL_FLOAT, false, offsetof(FRenderVertex, Normal));
    SetAttribute(2, 2, GL_FLOAT, false, offsetof(FRenderVertex, UV));
    // GL_BGRA as the size reads FColor's B, G, R, A bytes into the shader's r, g, b, a.
    SetAttribute(3, GL_BGRA, GL_UNSIGNED_BYTE, true, offsetof(FRenderVertex, Color));
    GL_CHECK(glBindVertexArray(0));
}

FGpuMesh::~FGpuMesh()
{
    GL_CHECK(glDeleteVertexArrays(1, &VertexArray));
    GL_CHECK(glDeleteBuffers(1, &VertexBuffer));
    GL_CHECK(glDeleteBuffers(1, &IndexBuffer));
}

bool FGpuMesh::IsDrawable(const FMeshData& Mesh, FString& OutProblem)
{
    const uint32 VertexCount = static_cast<uint32>(Mesh.Vertices.Num());
    // Checks the indices of a trailing partial triangle as well, although Upload drops them.
    for (uint32 Index : Mesh.Indices)
    {
        if (Index >= VertexCount)
        {
            OutProblem = FString::Printf(TEXT("index %u is past its %u vertices"), Index, VertexCount);
            return false;
        }
    }
    return true;
}

void FGpuMesh::Upload(const FMeshData& Mesh)
{
    // Integer division rounds down to whole triangles: 8 indices become 6.
    IndexCount = Mesh.Indices.Num() / 3 * 3;
    Bounds = FBox();
    for (int32 Index = 0; Index < IndexCount; ++Index)
    {
        Bounds += Mesh.Vertices[static_cast<int32>(Mesh.Indices[Index])].Position;
    }
    // Binding the vertex array first keeps the element buffer attached to it.
    GL_CHECK(glBindVertexArray(VertexArray));
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer));
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, Mesh.Vertices.Num() * sizeof(FRenderVertex), Mesh.Vertices.GetData(),
                          GL_STATIC_DRAW));
    // No index buffer is bound here because the vertex array bound above already carries it.
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER, IndexCount * sizeof(uint32), Mesh.Indices.GetData(),
                          GL_STATIC_DRAW));
    // Unbound so that a later element buffer bind elsewhere cannot replace the one stored in this
    // vertex array.
    GL_CHECK(glBindVertexArray(0));
}

void FGpuMesh::Draw() const
{
    if (IndexCount == 0)
    {
        return;
    }
    GL_CHECK(glBindVertexArray(VertexArray));
    // The null pointer is an offset of zero into the vertex array's index buffer.
    GL_CHECK(glDrawElements(GL_TRIANGLES, IndexCount, GL_UNSIGNED_INT, nullptr));
}
