#pragma once
// The one way a fallible call answers: a value, or the error that stands for its failure. The
// caller must look at it; TRY passes an error up in one word.
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <utility>

// The value of a failure or the error of a success is a fault of the caller: the debug and the
// sanitizer builds stop at it, where a default would pass unseen.
#if !defined(NDEBUG) || defined(ZARVO_SANITIZE)
#define ZARVO_CHECK_RESULTS 1
#else
#define ZARVO_CHECK_RESULTS 0
#endif

namespace zarvo {

namespace result_detail {

    inline void CheckUse(bool fits, const char* misuse)
    {
        if constexpr (ZARVO_CHECK_RESULTS) {
            if (!fits) {
                std::fprintf(stderr, "zarvo: %s\n", misuse);
                std::abort();
            }
        }
    }

    inline constexpr const char* ValueOfFailure = "the value of a failed result was asked for";
    inline constexpr const char* ErrorOfSuccess = "the error of a successful result was asked for";

}

// Wraps an error where the value and the error could be of one type (a text for each).
template<typename E>
struct Failure {
    E error;
};
template<typename E>
Failure(E) -> Failure<E>;

template<typename T, typename E>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Failure<E> failure)
        : m_error(std::move(failure.error))
        , m_failed(true)
    {
    }
    // An error passes for a failure wherever it cannot be taken for the value.
    Result(E error) requires(!std::is_convertible_v<E, T>)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }
    bool ok() const { return !m_failed; }
    const E& error() const
    {
        result_detail::CheckUse(m_failed, result_detail::ErrorOfSuccess);
        return m_error;
    }
    const T& value() const
    {
        result_detail::CheckUse(!m_failed, result_detail::ValueOfFailure);
        return m_value;
    }
    T& value()
    {
        result_detail::CheckUse(!m_failed, result_detail::ValueOfFailure);
        return m_value;
    }
    T release_value()
    {
        result_detail::CheckUse(!m_failed, result_detail::ValueOfFailure);
        return std::move(m_value);
    }

private:
    T m_value {};
    E m_error {};
    bool m_failed { false };
};

template<typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(Failure<E> failure)
        : m_error(std::move(failure.error))
        , m_failed(true)
    {
    }
    Result(E error)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }
    bool ok() const { return !m_failed; }
    const E& error() const
    {
        result_detail::CheckUse(m_failed, result_detail::ErrorOfSuccess);
        return m_error;
    }
    void release_value() { result_detail::CheckUse(!m_failed, result_detail::ValueOfFailure); }

private:
    E m_error {};
    bool m_failed { false };
};

}

// Evaluates to the value of a Result, or returns its error from the calling function.
#define TRY(expression)                                                \
    ({                                                                 \
        auto _try_result = (expression);                               \
        if (!_try_result.ok())                                         \
            return ::zarvo::Failure { _try_result.error() };           \
        _try_result.release_value();                                   \
    })
