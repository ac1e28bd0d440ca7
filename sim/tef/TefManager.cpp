#include "sim/tef/TefManager.h"

#include <map>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace sim {

NLOHMANN_JSON_SERIALIZE_ENUM(TefManager::State, {{TefManager::State::Open, "open"},
                                                 {TefManager::State::Confirmed, "confirmed"},
                                                 {TefManager::State::Undone, "undone"},
                                                 {TefManager::State::Cancelled, "cancelled"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TefManager::Transaction, command, cents, nsu, cancels, state)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TefManager::Orders, refuse, foreignNumberFirst, needsNoConfirmation,
                                                discountCents, omitField)

namespace {

using State = TefManager::State;
using Transaction = TefManager::Transaction;
using Fields = std::map<std::string, std::string>;

constexpr const char* kNetwork = "REDEDEMO";
constexpr size_t kRequestsKept = 50;

struct Memory {
    bool silent = false;
    TefManager::Orders orders;
    std::vector<Transaction> ledger;
    std::vector<std::string> requests;  // UTF-8, as JSON wants it
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Memory, silent, orders, ledger, requests)

std::string StatePath() {
    return platform::PathInRoot("tef.json");
}

std::string ResponsePath(std::string_view name) {
    return ConcatenaPath(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta(), name);
}

Memory Load() {
    if (!platform::FileExists(StatePath()))
        return {};
    return nlohmann::json::parse(platform::ReadFile(StatePath())).get<Memory>();
}

void Save(const Memory& memory) {
    platform::ReplaceFile(StatePath(), nlohmann::json(memory).dump(1) + "\n");
}

// Holds the state against other processes while it is changed.
platform::File LockState() {
    platform::File lock(platform::PathInRoot("tef.lock"), platform::OpenMode::OpenOrCreate);
    lock.Lock();
    return lock;
}

// Empty unless every line has the exact form, no field repeats, and the file ends as it must.
Fields Parse(const std::string& request) {
    static const std::regex kLine("(\\d{3})-000 = ([^\r\n]+)\r\n");
    constexpr std::string_view kEnd = "999-999 = 0\r\n";
    if (!request.ends_with(kEnd))
        return {};
    Fields fields;
    std::smatch line;
    for (auto rest = request.cbegin(), end = request.cend() - kEnd.size(); rest != end; rest = line[0].second) {
        if (!std::regex_search(rest, end, line, kLine, std::regex_constants::match_continuous) ||
            !fields.emplace(line[1], line[2]).second)
            return {};
    }
    return fields;
}

bool IsComplete(const Fields& fields) {
    static const std::map<std::string, std::vector<std::string>> kRequired = {
        {"ATV", {}},
        {"ADM", {"706", "716", "733", "738"}},
        {"CRT", {"002", "003", "004", "706", "716", "733", "738"}},
        {"CNC", {"003", "004", "010", "012", "022", "023", "733", "738"}},
        {"CHQ", {"003", "004", "008", "033", "034", "036", "038"}},
        {"CNF", {"733", "738"}},
        {"NCN", {"733", "738"}},
    };
    const auto has = [&](const std::string& code, const char* form) {
        return fields.contains(code) && std::regex_match(fields.at(code), std::regex(form));
    };
    if (!has("000", "ATV|ADM|CRT|CNC|CHQ|CNF|NCN") || !has("001", "\\d{10}"))
        return false;
    return (!fields.contains("003") || has("003", "\\d{1,12}")) &&
           std::ranges::all_of(kRequired.at(fields.at("000")), [&](const auto& code) { return fields.contains(code); });
}

std::string ControlCode(const std::string& nsu) {
    return "CTRL" + nsu;
}

Transaction* FindPayment(Memory& memory, const std::string& nsu) {
    const auto found = std::ranges::find(memory.ledger, nsu, &Transaction::nsu);
    return found != memory.ledger.end() && found->command == "CRT" ? &*found : nullptr;
}

void Close(Memory& memory, Transaction& transaction, State state) {
    transaction.state = state;
    if (Transaction* payment = FindPayment(memory, transaction.cancels); payment && state == State::Confirmed)
        payment->state = State::Cancelled;
}

// By the control code, else by the NSU. What is no longer open stays as it is.
void Settle(Memory& memory, Fields& request, State state) {
    for (Transaction& transaction : memory.ledger) {
        const bool named = request.contains("027") ? request["027"] == ControlCode(transaction.nsu)
                                                   : request["012"] == transaction.nsu;
        if (named && transaction.state == State::Open)
            Close(memory, transaction, state);
    }
}

std::string Money(int64_t cents) {
    return Formata("%d,%02d", cents / 100, cents % 100);
}

// The lines of a response, by "ccc-nnn".
Fields Approval(const Transaction& transaction, const TefManager::Orders& orders) {
    static const std::map<std::string, std::pair<std::string, std::string>> kKinds = {
        {"CRT", {"10", "CRÉDITO À VISTA"}},
        {"CNC", {"10", "CANCELAMENTO"}},
        {"CHQ", {"70", "CONSULTA DE CHEQUE"}},
        {"ADM", {"0", "FECHAMENTO DE LOTE"}},
    };
    const auto& [kind, title] = kKinds.at(transaction.command);
    const platform::LocalTime now = platform::LocalNow();
    const std::string receipt[] = {"\"" + std::string(kNetwork) + " - " + title + "\"",
                                   "\"NSU " + transaction.nsu + "\"", "\"VALOR R$ " + Money(transaction.cents) + "\""};
    Fields lines = {
        {"003-000", std::to_string(transaction.cents)},
        {"009-000", "0"},
        {"010-000", kNetwork},
        {"011-000", kind},
        {"012-000", transaction.nsu},
        {"013-000", "A" + transaction.nsu},
        {"022-000", Formata("%02d%02d%04d", now.day, now.month, now.year)},
        {"023-000", Formata("%02d%02d%02d", now.hour, now.minute, now.second)},
        {"027-000", ControlCode(transaction.nsu)},
        {"028-000", std::to_string(std::size(receipt))},
        {"030-000", "TRANSAÇÃO APROVADA"},
        {"040-000", "CARTAO DEMO"},
        {"729-000", orders.needsNoConfirmation ? "1" : "2"},
    };
    for (size_t i = 0; i < std::size(receipt); ++i)
        lines[Formata("029-%03d", i + 1)] = receipt[i];
    if (transaction.command == "CRT") {
        lines["707-000"] = std::to_string(transaction.cents + orders.discountCents);
        lines["709-000"] = std::to_string(orders.discountCents);
    } else if (transaction.command == "CHQ") {
        lines.insert(
            {{"006-000", "JOÃO DA SILVA"}, {"007-000", "529.982.247-25"}, {"032-000", "AUT" + transaction.nsu}});
    }
    return lines;
}

Fields Transact(Memory& memory, Fields& request, const TefManager::Orders& orders) {
    Transaction transaction{.command = request["000"],
                            .cents = std::atoll(request["003"].c_str()),
                            .nsu = Formata("%06d", memory.ledger.size() + 1)};
    bool possible = transaction.command == "ADM" || transaction.cents > orders.discountCents;
    if (transaction.command == "CNC") {
        transaction.cancels = request["012"];
        const Transaction* payment = FindPayment(memory, transaction.cancels);
        possible = payment && payment->state == State::Confirmed && payment->cents == transaction.cents;
    } else if (transaction.command == "CRT") {
        transaction.cents -= orders.discountCents;
    }
    if (orders.refuse || !possible)
        return {{"009-000", "51"}, {"028-000", "0"}, {"030-000", "TRANSAÇÃO NEGADA"}};

    memory.ledger.push_back(transaction);
    if (orders.needsNoConfirmation)
        Close(memory, memory.ledger.back(), State::Confirmed);
    Fields lines = Approval(transaction, orders);
    std::erase_if(lines, [&](const auto& line) { return line.first.substr(0, 3) == orders.omitField; });
    return lines;
}

std::string Compose(const std::string& command, const std::string& number, Fields lines = {}) {
    lines.insert({{"000-000", command}, {"001-000", number}, {"999-999", "0"}});
    std::string text;
    for (const auto& [code, value] : lines)
        text += code + " = " + value + "\r\n";
    return text;
}

// The files to write; any may be empty.
struct Answers {
    std::string status;
    std::string response;
    std::string held;  // a response that waits until the client has removed the first
};

Answers Answer(Memory& memory, const std::string& text) {
    Fields request = Parse(text);
    if (!IsComplete(request))
        return {};
    const std::string command = request["000"];
    const std::string status = Compose(command, request["001"]);
    if (command == "CNF" || command == "NCN")
        Settle(memory, request, command == "CNF" ? State::Confirmed : State::Undone);
    if (command == "CNF" || command == "NCN" || command == "ATV")
        return {status};

    const TefManager::Orders orders = std::exchange(memory.orders, {});
    const Fields lines = Transact(memory, request, orders);
    if (!orders.foreignNumberFirst)
        return {status, Compose(command, request["001"], lines)};
    return {status, Compose(command, "0000000001", lines), Compose(command, request["001"], lines)};
}

}  // namespace

TefManager::TefManager() {
    platform::CreateFolders(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao());
    platform::CreateFolders(CCFAcessoRegistry::GetDiretorioTEFPayGoResposta());
}

void TefManager::Step() {
    const std::string requestPath = ConcatenaPath(CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao(), "intpos.001");
    const std::string heldPath = platform::PathInRoot("tef.held");
    if (platform::FileExists(heldPath) && !platform::FileExists(ResponsePath("intpos.001"))) {
        platform::ReplaceFile(ResponsePath("intpos.001"), platform::ReadFile(heldPath));
        platform::RemoveFile(heldPath);
    }
    if (!platform::FileExists(requestPath))
        return;

    const platform::File lock = LockState();
    Memory memory = Load();
    std::string request;
    if (memory.silent || !platform::Attempt([&] { request = platform::ReadFile(requestPath); }))
        return;
    platform::RemoveFile(requestPath);
    memory.requests.push_back(Cp1252::ToUtf8(request));
    if (memory.requests.size() > kRequestsKept)
        memory.requests.erase(memory.requests.begin());

    const Answers answers = Answer(memory, request);
    Save(memory);
    if (!answers.held.empty())
        platform::ReplaceFile(heldPath, answers.held);
    if (!answers.response.empty())
        platform::ReplaceFile(ResponsePath("intpos.001"), answers.response);
    if (!answers.status.empty())
        platform::ReplaceFile(ResponsePath("intpos.sts"), answers.status);
}

// An outside program keeps its own time, whatever clock the tests give the system.
void TefManager::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void TefManager::Order(const Orders& orders) {
    const platform::File lock = LockState();
    Memory memory = Load();
    memory.orders = orders;
    Save(memory);
}

void TefManager::SetSilent(bool silent) {
    const platform::File lock = LockState();
    Memory memory = Load();
    memory.silent = silent;
    Save(memory);
}

std::vector<Transaction> TefManager::Ledger() const {
    return Load().ledger;
}

std::vector<std::string> TefManager::Requests() const {
    std::vector<std::string> requests = Load().requests;
    for (std::string& request : requests)
        request = Cp1252::FromUtf8(request);
    return requests;
}

}  // namespace sim
