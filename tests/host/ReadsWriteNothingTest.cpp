// Every method that the host's table calls a read changes no byte of any file of a shop and makes none: called on a
// shop that has sold, and where the files of a table, a day, a month or a branch are missing, which it reads as empty.
// The record engine refuses a read's write with its own message, and a read that would write is named here.

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

#include "base/dates/CFChaveComposta.h"
#include "base/text/Formata.h"
#include "data/files/CFArqEx.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/files/Catalogo.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"
#include "host/CFObjetoHost.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "tests/support/FakeClock.h"
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Sale.h"
#include "tests/support/host/ZeroRequest.h"

namespace {

struct Read {
    const ClasseServida* served;
    std::string_view name;
    std::string request;
};

// What a read is asked about: the days from `first` to `last`, the first record of the day `first` or of its month and
// the branch, in each input that names a day, a record of a day or a month, or a branch (a key of the read's service's
// own documents, or a field of an input record named for one of these); each other input is zero. All zeros is a zero
// request.
struct Over {
    uint32_t first = 0;
    uint32_t last = 0;
    uint32_t branch = 0;

    uint64_t Coupon() const { return first ? CCFChaveComposta::DoCupomFiscal(first, 1) : 0; }
    uint64_t Summary() const { return first ? CCFChaveComposta::DoMapaResumo(first, 1) : 0; }
    uint64_t Booking() const { return first ? CCFChaveComposta::DaIntegracao(first / 100, 1) : 0; }
    uint64_t PreSale() const { return first ? CCFChaveComposta::DoPVDAV(first / 100, 1) : 0; }
};

template <class S>
uint64_t KeyOver(const Over& over) {
    if constexpr (std::is_same_v<S, CServidorCupomFiscal>)
        return over.Coupon();
    else if constexpr (std::is_same_v<S, CServidorMapaResumo>)
        return over.Summary();
    else if constexpr (std::is_same_v<S, CServidorIntegracao>)
        return over.Booking();
    else if constexpr (std::is_same_v<S, CServidorPVDAV>)
        return over.PreSale();
    else
        return 0;
}

#define ZQ_SET_IF_PRESENT(field, value)                           \
    if constexpr (requires { record.field = decltype(value){}; }) \
        record.field = value;
template <class R>
void FillIn(R& record, const Over& over) {
    ZQ_SET_IF_PRESENT(ulPonteiroFilial, over.branch)
    ZQ_SET_IF_PRESENT(ulData, over.first)
    ZQ_SET_IF_PRESENT(ulDataInicial, over.first)
    ZQ_SET_IF_PRESENT(ulDataFinal, over.last)
    ZQ_SET_IF_PRESENT(ulDataMovimentacao, over.first)
    ZQ_SET_IF_PRESENT(ulDataMovimentacaoInicial, over.first)
    ZQ_SET_IF_PRESENT(ulDataMovimentacaoFinal, over.last)
    ZQ_SET_IF_PRESENT(ulDataEmissao, over.first)
    ZQ_SET_IF_PRESENT(ulDataEmissaoInicial, over.first)
    ZQ_SET_IF_PRESENT(ulDataEmissaoFinal, over.last)
    ZQ_SET_IF_PRESENT(ulDataPosicao, over.first)
    ZQ_SET_IF_PRESENT(ulChaveCompostaCupomFiscal, over.Coupon())
    ZQ_SET_IF_PRESENT(ulChaveCompostaMapaResumo, over.Summary())
    ZQ_SET_IF_PRESENT(ulChaveCompostaIntegracao, over.Booking())
    ZQ_SET_IF_PRESENT(ulChaveCompostaPVDAV, over.PreSale())
}
#undef ZQ_SET_IF_PRESENT

template <class S, class P>
auto InputOver(const Over& over) {
    auto value = Zero<P>::Value();
    if constexpr (std::is_same_v<P, uint64_t>)
        value = KeyOver<S>(over);
    else if constexpr (std::is_class_v<decltype(value)> && std::is_reference_v<P>)
        FillIn(static_cast<std::remove_cvref_t<P>&>(value), over);
    return value;
}

template <class S, class... P>
std::string RequestOver(uint16_t number, bool withVersion, HRESULT (S::*)(P...), const Over& over) {
    CCFEscritorMensagem request = detalhe::IniciaPedido({number, withVersion});
    (detalhe::Parametro<P>::Envia(request, InputOver<S, P>(over)), ...);
    return request.Bytes();
}

template <class S, class... Methods>
void AddReads(const ClasseServida& served, ListaMetodos<Methods...>, const Over& over, std::vector<Read>& reads) {
    ((Methods::numero != 0 && Methods::natureza == Natureza::Leitura
          ? reads.push_back({&served, NomeMetodo<Methods::funcao>(),
                             RequestOver(Methods::numero, Methods::comVersao, Methods::funcao, over)})
          : void()),
     ...);
}

// Every file under a folder, by its path, with its bytes.
using Contents = std::map<std::string, std::string>;
Contents ContentsOf(const std::string& folder) {
    Contents contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            contents[entry.path().string()] = platform::ReadFile(entry.path().string());
    }
    return contents;
}

// The files of `before` whose bytes are not as they were, or that are gone.
std::vector<std::string> Changed(const Contents& before, const Contents& after) {
    std::vector<std::string> changed;
    for (const auto& [file, bytes] : before) {
        const auto now = after.find(file);
        if (now == after.end() || now->second != bytes)
            changed.push_back(file);
    }
    return changed;
}

HRESULT ResultOf(const std::string& reply) {
    HRESULT hr = E_FAIL;
    if (reply.size() >= sizeof hr)
        std::memcpy(&hr, reply.data(), sizeof hr);
    return hr;
}

// Every read of the host's table, asked about `over`, on host objects started for the shop's company.
class Reads {
public:
    explicit Reads(const Over& over = {})
        : m_served{Serve<CServidorConexaoTalvo>(), Serve<CServidorMestre>(), Serve<CServidorCupomFiscal>(),
                   Serve<CServidorMapaResumo>(),   Serve<CServidorPVDAV>(),  Serve<CServidorIntegracao>(),
                   Serve<CServidorRelatorios>()} {
        AddReads<CServidorConexaoTalvo>(m_served[0], InterfaceDe<CServidorConexaoTalvo>::Metodos(), over, m_reads);
        AddReads<CServidorMestre>(m_served[1], InterfaceDe<CServidorMestre>::Metodos(), over, m_reads);
        AddReads<CServidorCupomFiscal>(m_served[2], InterfaceDe<CServidorCupomFiscal>::Metodos(), over, m_reads);
        AddReads<CServidorMapaResumo>(m_served[3], InterfaceDe<CServidorMapaResumo>::Metodos(), over, m_reads);
        AddReads<CServidorPVDAV>(m_served[4], InterfaceDe<CServidorPVDAV>::Metodos(), over, m_reads);
        AddReads<CServidorIntegracao>(m_served[5], InterfaceDe<CServidorIntegracao>::Metodos(), over, m_reads);
        AddReads<CServidorRelatorios>(m_served[6], InterfaceDe<CServidorRelatorios>::Metodos(), over, m_reads);
    }

    const std::vector<Read>& All() const { return m_reads; }

    // New objects, each started for the company.
    void Start() {
        CCFEscritorMensagem start = detalhe::IniciaPedido({kMetodoInicializa, kComVersao});
        start.Escreve<_REG_CF_INICIALIZAPS>(CCFDono<_REG_CF_INICIALIZAPS>(TestCompany::Identity()));
        m_objects.clear();
        for (const ClasseServida& classe : m_served) {
            m_objects.push_back(std::make_unique<CCFObjetoHost>(classe));
            ASSERT_EQ(ResultOf(m_objects.back()->Atende(start.Bytes())), S_OK) << classe.identidade.nome;
        }
    }

    // Its reply.
    std::string Call(const Read& read) {
        return m_objects[static_cast<size_t>(read.served - m_served.data())]->Atende(read.request);
    }

private:
    std::vector<ClasseServida> m_served;
    std::vector<Read> m_reads;
    std::vector<std::unique_ptr<CCFObjetoHost>> m_objects;
};

TEST(ReadsWriteNothing, EveryReadOfTheHostsTableLeavesEveryFileOfAShopAsItWas) {
    DemoShop shop;
    Sale(shop).Sell(demo::kRice, 2_cy).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
    Reads reads;
    ASSERT_GT(reads.All().size(), 100u);
    ASSERT_NO_FATAL_FAILURE(reads.Start());

    std::vector<std::string> writers;
    for (const Read& read : reads.All()) {
        const Contents before = ContentsOf(shop.Folder());
        const HRESULT hr = ResultOf(reads.Call(read));
        const std::vector<std::string> changed = Changed(before, ContentsOf(shop.Folder()));
        if (hr == Falha(Msg::LeituraGravaria) || !changed.empty())
            writers.push_back(Formata("%s (0x%08X) %s", std::string(read.name).c_str(), hr,
                                      changed.empty() ? "" : changed.front().c_str()));
    }
    EXPECT_THAT(writers, testing::IsEmpty());
}

template <class Reg>
constexpr size_t RecordSize(const ArquivoDe<Reg>&) {
    return sizeof(Reg);
}

// What a file of records holds with no record, by its name, for every file of the catalogue that the record engine
// makes when it is missing; nothing for any other file.
std::optional<std::string> EmptyOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::optional<std::string> empty;
    const auto matches = [&](const DescricaoArquivo& file) {
        if (file.criacao != Criacao::SeFaltar)
            return false;
        if (file.periodicidade == Periodicidade::Unico)
            return name == file.nome;
        if (!name.starts_with(file.nome) || !name.ends_with(".DAT"))
            return false;
        const std::string_view period =
            std::string_view(name).substr(file.nome.size(), name.size() - file.nome.size() - 4);
        return !period.empty() && std::ranges::all_of(period, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::apply(
        [&](const auto*... files) {
            ((!empty && matches(*files) ? void(empty = std::string(RecordSize(*files), '\0')) : void()), ...);
        },
        Catalogo::kArquivosDeRegistros);
    // A file of texts is known by its signature.
    if (!empty && platform::ReadFile(path).starts_with("ZQ"))
        empty = "ZQ";
    return empty;
}

// Where none of the files of `standing` is stored, every read answers as it does where each of them is stored with the
// bytes given, those of a file with no record, and makes none of them: no file, no header. A listing of the data files
// answers with the files themselves. The reads that do not are the faults, by name.
std::vector<std::string> FaultsWhereNoFileIsStored(const std::string& folder, Reads& reads,
                                                   const std::map<std::string, std::string>& standing) {
    // Changed from outside the record engine, which this process's buffers do not see by themselves; one that is
    // stored is emptied where it stands, for an object of the host that holds it open.
    for (const auto& [file, empty] : standing) {
        if (!platform::FileExists(file)) {
            platform::ReplaceFile(file, empty);
            continue;
        }
        platform::File emptied(file, platform::OpenMode::ReadWrite);
        emptied.Resize(0);
        emptied.WriteAt(0, platform::AsBytes(empty));
    }
    CCFArqEx::DescartaBuffers();
    std::vector<std::string> overEmpty;
    for (const Read& read : reads.All())
        overEmpty.push_back(reads.Call(read));

    for (const auto& [file, empty] : standing)
        std::filesystem::remove(file);
    CCFArqEx::DescartaBuffers();
    std::vector<std::string> faults;
    for (size_t i = 0; i < reads.All().size(); ++i) {
        const Read& read = reads.All()[i];
        const Contents before = ContentsOf(folder);
        const std::string reply = reads.Call(read);
        const Contents after = ContentsOf(folder);
        std::vector<std::string> made;
        for (const auto& [file, bytes] : after) {
            if (!before.contains(file))
                made.push_back(file);
        }
        const HRESULT hr = ResultOf(reply);
        if (hr == Falha(Msg::LeituraGravaria) || !made.empty() || !Changed(before, after).empty())
            faults.push_back(Formata("%s (0x%08X) made %s", std::string(read.name).c_str(), hr,
                                     made.empty() ? "nothing" : made.front().c_str()));
        else if (reply != overEmpty[i] && read.name != "CServidorMestre::BuscaListaArquivos")
            faults.push_back(Formata("%s answers 0x%08X, over empty files 0x%08X", std::string(read.name).c_str(), hr,
                                     ResultOf(overEmpty[i])));
    }
    return faults;
}

// The files of records of the shop that the record engine makes when they are missing, each with the bytes of its
// empty form. Not the shortcuts, whose empty table the conversion that a session may run gives its defaults.
std::map<std::string, std::string> EmptiableFilesOf(const DemoShop& shop) {
    std::map<std::string, std::string> files;
    for (const auto& [file, bytes] : ContentsOf(shop.Folder())) {
        const std::optional<std::string> empty = EmptyOf(file);
        if (empty && !file.ends_with(Catalogo::Atalho.nome))
            files[file] = *empty;
    }
    return files;
}

// Where no file of a table, a branch, a day or a month is stored.
TEST(ReadsWriteNothing, EveryReadWhereNoFileIsStoredAnswersAsOverEmptyFilesAndMakesNone) {
    DemoShop shop;
    Sale(shop).Sell(demo::kRice, 2_cy).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
    const std::map<std::string, std::string> vacated = EmptiableFilesOf(shop);
    ASSERT_GT(vacated.size(), 20u);
    // Started over the stored files, as a session is that reads them after they were emptied or removed.
    Reads reads;
    ASSERT_NO_FATAL_FAILURE(reads.Start());
    EXPECT_THAT(FaultsWhereNoFileIsStored(shop.Folder(), reads, vacated), testing::IsEmpty());
}

// The day's or the month's number of a file of days or months, or 0.
uint32_t PeriodOf(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    size_t digits = 0;
    while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[stem.size() - 1 - digits])))
        ++digits;
    return digits == 8 || digits == 6 ? static_cast<uint32_t>(std::stoul(stem.substr(stem.size() - digits))) : 0;
}

// The same path with its day or month moved to `month` (yyyymm), the day of the month kept within its first 28.
std::string MovedTo(const std::string& path, uint32_t month) {
    const uint32_t period = PeriodOf(path);
    const bool day = period > 999999;
    const std::string digits = day ? Formata("%06u%02u", month, std::min(period % 100, 28u)) : Formata("%06u", month);
    const std::string stem = std::filesystem::path(path).stem().string();
    return (std::filesystem::path(path).parent_path() / (stem.substr(0, stem.size() - digits.size()) + digits + ".DAT"))
        .string();
}

// Where the shop has stored nothing yet, a month before its first, and for a branch that has never sold nor held
// stock, asked about in every field that names a day or a branch and with the clock in that month.
TEST(ReadsWriteNothing, EveryReadOfAMonthBeforeTheShopsFirstForABranchWithNothingStoredMakesNoFile) {
    DemoShop shop;
    Sale(shop).Sell(demo::kRice, 2_cy).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
    const std::map<std::string, std::string> emptiable = EmptiableFilesOf(shop);
    uint32_t firstDay = 99'991'231;
    for (const auto& [file, empty] : emptiable) {
        if (const uint32_t period = PeriodOf(file); period > 999'999)
            firstDay = std::min(firstDay, period);
    }
    ASSERT_LT(firstDay, 99'991'231u);
    const uint32_t firstMonth = firstDay / 100;
    const uint32_t before = firstMonth % 100 == 1 ? firstMonth - 100 + 11 : firstMonth - 1;
    FakeClock clock({static_cast<int>(before / 100), static_cast<int>(before % 100), 15, 10, 0, 0});

    // As they would stand in that month had the shop stored them empty, and the branches' stock files too.
    std::map<std::string, std::string> standing;
    for (const auto& [file, empty] : emptiable) {
        if (PeriodOf(file) != 0)
            standing[MovedTo(file, before)] = empty;
        else if (file.find(Catalogo::SaldoEstoque.nome) != std::string::npos)
            standing[file] = empty;
    }
    ASSERT_GT(standing.size(), 10u);
    Reads reads({.first = before * 100 + 1, .last = before * 100 + 28, .branch = shop.Branch(demo::kSecondBranch)});
    ASSERT_NO_FATAL_FAILURE(reads.Start());
    EXPECT_THAT(FaultsWhereNoFileIsStored(shop.Folder(), reads, standing), testing::IsEmpty());
}

}  // namespace
