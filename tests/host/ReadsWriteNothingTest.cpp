// Every method that the host's table calls a read, called on a shop that has sold, changes no byte of any file of the
// shop: the record engine refuses a read's write with its own message, and a read that would write is named here.

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>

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
#include "tests/support/data/DemoShop.h"
#include "tests/support/data/Sale.h"
#include "tests/support/host/ZeroRequest.h"

namespace {

struct Read {
    const ClasseServida* served;
    std::string_view name;
    std::string request;
};

template <class S, class... Methods>
void AddReads(const ClasseServida& served, ListaMetodos<Methods...>, std::vector<Read>& reads) {
    ((Methods::numero != 0 && Methods::natureza == Natureza::Leitura
          ? reads.push_back({&served, NomeMetodo<Methods::funcao>(),
                             ZeroRequest(Methods::numero, Methods::comVersao, Methods::funcao)})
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

// Every read of the host's table, on host objects started for the shop's company.
class Reads {
public:
    Reads()
        : m_served{Serve<CServidorConexaoTalvo>(), Serve<CServidorMestre>(), Serve<CServidorCupomFiscal>(),
                   Serve<CServidorMapaResumo>(),   Serve<CServidorPVDAV>(),  Serve<CServidorIntegracao>(),
                   Serve<CServidorRelatorios>()} {
        AddReads<CServidorConexaoTalvo>(m_served[0], InterfaceDe<CServidorConexaoTalvo>::Metodos(), m_reads);
        AddReads<CServidorMestre>(m_served[1], InterfaceDe<CServidorMestre>::Metodos(), m_reads);
        AddReads<CServidorCupomFiscal>(m_served[2], InterfaceDe<CServidorCupomFiscal>::Metodos(), m_reads);
        AddReads<CServidorMapaResumo>(m_served[3], InterfaceDe<CServidorMapaResumo>::Metodos(), m_reads);
        AddReads<CServidorPVDAV>(m_served[4], InterfaceDe<CServidorPVDAV>::Metodos(), m_reads);
        AddReads<CServidorIntegracao>(m_served[5], InterfaceDe<CServidorIntegracao>::Metodos(), m_reads);
        AddReads<CServidorRelatorios>(m_served[6], InterfaceDe<CServidorRelatorios>::Metodos(), m_reads);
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

// Where no file of a table, a branch, a day or a month is stored, every read answers as it does where each of those
// files is stored with no record, and makes none of them: no file, no header. A listing of the data files answers with
// the files themselves.
TEST(ReadsWriteNothing, EveryReadWhereNoFileIsStoredAnswersAsOverEmptyFilesAndMakesNone) {
    DemoShop shop;
    Sale(shop).Sell(demo::kRice, 2_cy).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
    std::map<std::string, std::string> vacated;
    // Not the shortcuts, whose empty table the conversion that a session may run gives its defaults.
    for (const auto& [file, bytes] : ContentsOf(shop.Folder())) {
        const std::optional<std::string> empty = EmptyOf(file);
        if (empty && !file.ends_with(Catalogo::Atalho.nome))
            vacated[file] = *empty;
    }
    ASSERT_GT(vacated.size(), 20u);

    // Started over the stored files, as a session is that reads them after they were emptied or removed.
    Reads reads;
    ASSERT_NO_FATAL_FAILURE(reads.Start());
    // Changed from outside the record engine, which this process's buffers do not see by themselves.
    for (const auto& [file, empty] : vacated) {
        platform::File emptied(file, platform::OpenMode::ReadWrite);
        emptied.Resize(0);
        emptied.WriteAt(0, platform::AsBytes(empty));
    }
    CCFArqEx::DescartaBuffers();
    std::vector<std::string> overEmpty;
    for (const Read& read : reads.All())
        overEmpty.push_back(reads.Call(read));

    for (const auto& [file, empty] : vacated)
        std::filesystem::remove(file);
    CCFArqEx::DescartaBuffers();
    std::vector<std::string> faults;
    for (size_t i = 0; i < reads.All().size(); ++i) {
        const Read& read = reads.All()[i];
        const Contents before = ContentsOf(shop.Folder());
        const std::string reply = reads.Call(read);
        const Contents after = ContentsOf(shop.Folder());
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
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
