#ifndef STRATOFIRE_ADDITIONAL_APVECTOR_H
#define STRATOFIRE_ADDITIONAL_APVECTOR_H

#include <cstdlib>
#include <iostream>

// Reports a bad vector index and ends the program on the spot. Kept out of line and
// independent of NDEBUG: a release build must not read or write past a vector.
[[noreturn]] __attribute__((noinline, cold)) inline void Apvector_Index_Failed(int k, int size)
{
    std::cerr << "Illegal vector index: " << k << " max index = " << (size - 1) << std::endl;
    std::abort();
}

// Fixed-size array that checks every index; the size changes only through resize.
template <class itemType>
class apvector
{
public:
    apvector() : mSize(0), mList(nullptr) {}

    // Elements are value-initialised, so new pointers are null and new masks are zero.
    explicit apvector(int size) : mSize(size), mList(new itemType[size]()) {}

    // Deep copies, so that a copy never shares or double-releases the block.
    apvector(const apvector& vec) : mSize(vec.mSize), mList(vec.mList ? new itemType[vec.mSize]() : nullptr)
    {
        for (int k = 0; k < mSize; ++k) mList[k] = vec.mList[k];
    }

    apvector& operator=(const apvector& vec)
    {
        if (this != &vec) {
            itemType* newList = vec.mList ? new itemType[vec.mSize]() : nullptr;
            for (int k = 0; k < vec.mSize; ++k) newList[k] = vec.mList[k];
            delete[] mList;
            mList = newList;
            mSize = vec.mSize;
        }
        return *this;
    }

    ~apvector() { delete[] mList; }

    itemType& operator[](int k)
    {
        if (k < 0 || k >= mSize) Apvector_Index_Failed(k, mSize);
        return mList[k];
    }

    const itemType& operator[](int k) const
    {
        if (k < 0 || k >= mSize) Apvector_Index_Failed(k, mSize);
        return mList[k];
    }

    int length() const { return mSize; }

    // Always replaces the block, even for the same size: references into it do not survive.
    void resize(int newSize)
    {
        int numToCopy = newSize < mSize ? newSize : mSize;
        itemType* newList = new itemType[newSize]();
        for (int k = 0; k < numToCopy; ++k) newList[k] = mList[k];
        delete[] mList;
        mSize = newSize;
        mList = newList;
    }

private:
    int mSize;
    itemType* mList;
};

template <class itemType>
void Swap(itemType& left, itemType& right)
{
    itemType temp(left);
    left = right;
    right = temp;
}

#endif
