/*
 * Builds the table of services that the host offers, one entry per class, each made by Serve from
 * the class's InterfaceDe. It also defines a small service of its own, which needs no data files:
 * its start and its one method just succeed.
 */
#include "host/Classes.h"

#include "data/records/RegistrosComuns.h"
#include "data/services/cupom/IZQCF_CupomFiscal.h"
#include "data/services/integracao/IZQCF_Integracao.h"
#include "data/services/maparesumo/IZQCF_MapaResumo.h"
#include "data/services/mestre/IZQCF_Mestre.h"
#include "data/services/pvdav/IZQCF_PVDAV.h"
#include "data/services/relatorios/IZQCF_Relatorios.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

namespace {

// Owns no data and answers by itself.
class CZQCF_Log : public CServidor {
public:
    HRESULT FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) { return S_OK; }

private:
    HRESULT OnInicializa() override { return S_OK; }
};

}  // namespace

// Must come before ClassesServidas, where Serve reads it for the identity and the wire methods.
template <>
struct InterfaceDe<CZQCF_Log> {
    static constexpr const ClasseHost& classe = kZQCF_Log;
    using Metodos = ListaMetodos<Metodo<3, &CZQCF_Log::FuncaoGenerica, Natureza::Leitura>>;
};

std::vector<ClasseServida> ClassesServidas() {
    return {
        Serve<CServidorConexaoTalvo>(), Serve<CServidorMestre>(), Serve<CServidorCupomFiscal>(),
        Serve<CServidorMapaResumo>(),   Serve<CServidorPVDAV>(),  Serve<CServidorIntegracao>(),
        Serve<CServidorRelatorios>(),   Serve<CZQCF_Log>(),
    };
}
