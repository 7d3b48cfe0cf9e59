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
template <typename E> struct Failure {
    E error;
};
template <typename E> Failure(E) -> Failure<E>;

namespace result_detail {

// What every result holds beside its value: whether it failed, and why.
template <typename E> class Outcome {
public:
    bool ok() const { return !m_failed; }
    const E& error() const
    {
        CheckUse(m_failed, ErrorOfSuccess);
        return m_error;
    }

protected:
    Outcome() = default;
    explicit Outcome(E error)
        : m_error(std::move(error))
        , m_failed(true)
    {
    }
    void CheckValueAsked() const { CheckUse(!m_failed, ValueOfFailure); }

private:
    E m_error {};
    bool m_failed { false };
};

}

template <typename T, typename E> class [[nodiscard]] Result : public result_detail::Outcome<E> {
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    Result(Failure<E> failure)
        : result_detail::Outcome<E>(std::move(failure.error))
    {
    }
    // An error passes for a failure wherever it cannot be taken for the value.
    Result(E error) requires(!std::is_convertible_v<E, T>)
        : result_detail::Outcome<E>(std::move(error))
    {
    }
    const T& value() const
    {
        this->CheckValueAsked();
        return m_value;
    }
    T& value()
    {
        this->CheckValueAsked();
        return m_value;
    }
    T release_value()
    {
        this->CheckValueAsked();
        return std::move(m_value);
    }

private:
    T m_value {};
};

template <typename E> class [[nodiscard]] Result<void, E> : public result_detail::Outcome<E> {
public:
    Result() = default;
    Result(Failure<E> failure)
        : result_detail::Outcome<E>(std::move(failure.error))
    {
    }
    Result(E error)
        : result_detail::Outcome<E>(std::move(error))
    {
    }
    void release_value() { this->CheckValueAsked(); }
};

}

// Evaluates to the value of a Result, or returns its error from the calling function.
#define TRY(expression)                                                                                                \
    ({                                                                                                                 \
        auto _try_result = (expression);                                                                               \
        if (!_try_result.ok())                                                                                         \
            return ::zarvo::Failure { _try_result.error() };                                                           \
        _try_result.release_value();                                                                                   \
    })
