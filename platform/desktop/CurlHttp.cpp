/*
 * Carries out HTTP exchanges with libcurl, either blocking on a handle of their own or in the
 * background on one shared multi handle. A background job holds its transfer weakly, so the
 * caller's pointer decides whether it goes on. Each update drops abandoned jobs, lets libcurl move
 * data, records results and progress, and only then delivers finished replies one by one.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <list>
#include <optional>

namespace Platform {

namespace {

constexpr long kMaxRedirects = 5;

/// One request and its reply so far. libcurl keeps its address, so it never moves.
class Exchange {
public:
    // A request that starts on https may be redirected only to https, while one that starts on
    // http may go to either. The request need not outlive this constructor, since libcurl copies
    // the strings it is given here.
    Exchange(const HttpRequest& request, const std::filesystem::path& trustedAuthorities) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_ERRORBUFFER, m_errorText.data());
        set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
        set(CURLOPT_WRITEDATA, &m_body);
        if (!trustedAuthorities.empty())
            set(CURLOPT_CAINFO, trustedAuthorities.c_str());
        setHeaders(request);
        // The size must be set before the body: libcurl copies that many bytes at once, so a body
        // may contain zero bytes.
        if (request.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }
    Exchange(Exchange&&) = delete;

    CURL* handle() const { return m_handle.get(); }

    float progress() const {
        // libcurl reports -1 while the length is unknown, and progress then stays at 0. With 50 of
        // 200 bytes received it is 0.25.
        const auto expected = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        const auto received = info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        return expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0.0f;
    }

    // Call this once, as it moves the body out. A 404 still counts as a whole reply, with its
    // status and no error.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK)
            return {.error = m_errorText.front() ? m_errorText.data() : curl_easy_strerror(result)};
        return {.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)), .body = std::move(m_body)};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so T must be exactly the type that the
    // option expects; hence 1L and the casts.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }

    template <class T>
    T info(CURLINFO which) const {
        T value{};
        curl_easy_getinfo(handle(), which, &value);
        return value;
    }

    // Appending returns the head of the same list, so ownership is released first; otherwise
    // reset() would free the nodes just extended.
    void setHeaders(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers)
            m_headers.reset(curl_slist_append(m_headers.release(), fmt::format("{}: {}", name, value).c_str()));
        set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    /// Taking fewer bytes than offered makes libcurl end the exchange with an error.
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        // A body of exactly kLongestReply bytes still passes.
        if (body.size() + count > Http::kLongestReply)
            return 0;
        body.append(bytes, count);
        return count;
    }

    std::string m_body;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
    // Declared last so that it is destroyed first, while the buffers and headers it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), curl_easy_cleanup};
};

/// An exchange that runs in the background for as long as this lives.
struct Job {
    Job(CURLM* multi, const HttpRequest& request, const std::filesystem::path& trustedAuthorities)
        : multi(multi), exchange(request, trustedAuthorities) {
        curl_multi_add_handle(multi, exchange.handle());
    }
    // Runs before the members are destroyed, so the handle leaves the multi handle before it is
    // cleaned up.
    ~Job() { curl_multi_remove_handle(multi, exchange.handle()); }

    CURLM* multi;
    Exchange exchange;
    std::weak_ptr<HttpTransfer> transfer;
    Http::Callback onDone;
    std::optional<CURLcode> result;
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(std::filesystem::path trustedAuthorities) : m_trustedAuthorities(std::move(trustedAuthorities)) {}

    std::shared_ptr<const HttpTransfer> start(HttpRequest request, Callback onDone) override {
        if (!m_multi)
            m_multi.reset(curl_multi_init());
        auto transfer = std::make_shared<HttpTransfer>();
        // A list node never moves, which keeps the address that libcurl holds valid as other jobs
        // come and go.
        Job& job = m_jobs.emplace_back(m_multi.get(), request, m_trustedAuthorities);
        job.transfer = transfer;
        job.onDone = std::move(onDone);
        return transfer;
    }

    HttpResponse perform(const HttpRequest& request) override {
        Exchange exchange(request, m_trustedAuthorities);
        return exchange.finish(curl_easy_perform(exchange.handle()));
    }

    void update() override {
        // This must come before advance(), which locks each transfer without checking for null.
        m_jobs.remove_if([](const Job& job) { return job.transfer.expired(); });
        if (m_jobs.empty())
            return;
        advance();
        while (deliverNext()) {
        }
    }

private:
    void advance() {
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        // Messages name only the easy handle, so the job is found by comparing handles. Results
        // are just noted here, and no callback runs during the loops.
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
            for (Job& job : m_jobs) {
                if (message->msg == CURLMSG_DONE && job.exchange.handle() == message->easy_handle)
                    job.result = message->data.result;
            }
        }
        for (const Job& job : m_jobs)
            job.transfer.lock()->progress = job.exchange.progress();
    }

    // Stops after one delivery because a callback may change the list and invalidate the iterator;
    // update() then searches again from the start.
    bool deliverNext() {
        for (auto job = m_jobs.begin(); job != m_jobs.end(); ++job) {
            if (const std::optional<CURLcode> result = job->result) {
                deliver(job, *result);
                return true;
            }
        }
        return false;
    }

    /// The job leaves the list before its callback runs, which is then free to start or abandon others.
    void deliver(std::list<Job>::iterator job, CURLcode result) {
        // An earlier callback in the same update may have let go of this transfer, so it can be
        // null here. The lock also keeps the response alive while the callback reads it.
        const std::shared_ptr<HttpTransfer> transfer = job->transfer.lock();
        const Callback onDone = std::move(job->onDone);
        if (transfer)
            *transfer = {.isDone = true, .progress = 1.0f, .response = job->exchange.finish(result)};
        m_jobs.erase(job);
        if (transfer && onDone)
            onDone(transfer->response);
    }

    std::filesystem::path m_trustedAuthorities;
    /// Made on first need: most runs never go online, and libcurl takes a while to start.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    // Declared after m_multi so that the jobs are destroyed first and can still remove their
    // handles from it.
    std::list<Job> m_jobs;
};

} // namespace

std::unique_ptr<Http> makeCurlHttp(const std::filesystem::path& trustedAuthorities) {
    return std::make_unique<CurlHttp>(trustedAuthorities);
}

} // namespace Platform
