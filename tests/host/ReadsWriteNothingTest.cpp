// Every method that the host's table calls a read, called on a shop that has sold, changes no byte of any file of the
// shop: the record engine refuses a read's write with its own message, and a read that would write is named here.

#include <cstring>
#include <filesystem>
#include <map>

#include <gmock/gmock.h>

#include "base/text/Formata.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"
#include "host/CFObjetoHost.h"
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

TEST(ReadsWriteNothing, EveryReadOfTheHostsTableLeavesEveryFileOfAShopAsItWas) {
    DemoShop shop;
    Sale(shop).Sell(demo::kRice, 2_cy).Choose(demo::kAtOnce).Pay(demo::kCash).Close().Store(false);
    const std::vector<ClasseServida> served{Serve<CServidorConexaoTalvo>(), Serve<CServidorMestre>(),
                                            Serve<CServidorCupomFiscal>(),  Serve<CServidorMapaResumo>(),
                                            Serve<CServidorPVDAV>(),        Serve<CServidorIntegracao>(),
                                            Serve<CServidorRelatorios>()};
    std::vector<Read> reads;
    AddReads<CServidorConexaoTalvo>(served[0], InterfaceDe<CServidorConexaoTalvo>::Metodos(), reads);
    AddReads<CServidorMestre>(served[1], InterfaceDe<CServidorMestre>::Metodos(), reads);
    AddReads<CServidorCupomFiscal>(served[2], InterfaceDe<CServidorCupomFiscal>::Metodos(), reads);
    AddReads<CServidorMapaResumo>(served[3], InterfaceDe<CServidorMapaResumo>::Metodos(), reads);
    AddReads<CServidorPVDAV>(served[4], InterfaceDe<CServidorPVDAV>::Metodos(), reads);
    AddReads<CServidorIntegracao>(served[5], InterfaceDe<CServidorIntegracao>::Metodos(), reads);
    AddReads<CServidorRelatorios>(served[6], InterfaceDe<CServidorRelatorios>::Metodos(), reads);
    ASSERT_GT(reads.size(), 100u);

    CCFEscritorMensagem start = detalhe::IniciaPedido({kMetodoInicializa, kComVersao});
    start.Escreve<_REG_CF_INICIALIZAPS>(CCFDono<_REG_CF_INICIALIZAPS>(TestCompany::Identity()));
    std::vector<std::unique_ptr<CCFObjetoHost>> objects;
    for (const ClasseServida& classe : served) {
        objects.push_back(std::make_unique<CCFObjetoHost>(classe));
        ASSERT_EQ(ResultOf(objects.back()->Atende(start.Bytes())), S_OK) << classe.identidade.nome;
    }

    std::vector<std::string> writers;
    for (const Read& read : reads) {
        const Contents before = ContentsOf(shop.Folder());
        CCFObjetoHost& object = *objects[static_cast<size_t>(read.served - served.data())];
        const HRESULT hr = ResultOf(object.Atende(read.request));
        const std::vector<std::string> changed = Changed(before, ContentsOf(shop.Folder()));
        if (hr == Falha(Msg::LeituraGravaria) || !changed.empty())
            writers.push_back(Formata("%s (0x%08X) %s", std::string(read.name).c_str(), hr,
                                      changed.empty() ? "" : changed.front().c_str()));
    }
    EXPECT_THAT(writers, testing::IsEmpty());
}

}  // namespace
