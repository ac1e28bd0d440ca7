// The integration file: one record for each document that was handed to the ERP, in the file of the document's month.

#include <map>
#include <mutex>
#include <set>

#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "data/files/Tabelas.h"
#include "data/services/integracao/MsgIntegracao.h"
#include "data/services/integracao/ServidorIntegracao.h"

namespace {

using Reg = REG_CF_INTEGRACAO_TALVO;
using Arquivo = CCFArqRegistros<Reg>;

// Limits how many files keep their index in memory at the same time.
constexpr size_t kMaximoMesesIndexados = 24;

// Every store on the server looks its document up, so each file is read once per process. Records are only appended,
// and all that changes in one is its excluded flag.
struct Indice {
    // Positions start at 1, so this count is also the position of the last record read.
    uint32_t lidos = 0;
    uint64_t ultimoDocumento = 0;  // tells the same file from one that was restored over it
    // Pairs of document and position. The order of the set keeps the records of one document
    // together, the oldest first.
    std::set<std::pair<uint64_t, uint32_t>> posicoes;
};

std::mutex g_mutex;
std::map<std::string, Indice> g_indices;  // by file name

// Brings the index up to the end of the file by reading only what was appended. With 100 records
// read and 103 in the file, record 100 is read again as a check and then 101 to 103 are added.
HRESULT Atualiza(Indice& indice, Arquivo& arquivo) {
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(arquivo.Conta(quantidade));
    Reg reg{};
    if (indice.lidos != 0 && indice.lidos <= quantidade)
        CF_RETORNA_SE_FALHA(arquivo.Le(indice.lidos, reg));
    // If the file has become shorter than the index, nothing was read and the key is still 0,
    // which differs from the last document's; the index then starts again from record 1.
    if (reg.ulChaveCompostaECF != indice.ultimoDocumento)
        indice = {};
    while (indice.lidos < quantidade) {
        // A failed read leaves the count at the last record that was indexed, so the next call
        // resumes there.
        CF_RETORNA_SE_FALHA(arquivo.Le(indice.lidos + 1, reg));
        indice.ultimoDocumento = reg.ulChaveCompostaECF;
        indice.posicoes.insert({indice.ultimoDocumento, ++indice.lidos});
    }
    return S_OK;
}

// The record in force for the document, kind and operation of `pedido`; position 0 for none. Needs the lock.
HRESULT Procura(Arquivo& arquivo, const Reg& pedido, uint32_t& posicao, Reg& reg) {
    const std::lock_guard trava(g_mutex);
    // Makes room only for a file that has no index yet. The one dropped is the first by name, not
    // the least used; it merely has to be read again when needed.
    if (g_indices.size() >= kMaximoMesesIndexados && !g_indices.contains(arquivo.GetNome()))
        g_indices.erase(g_indices.begin());
    Indice& indice = g_indices[arquivo.GetNome()];
    CF_RETORNA_SE_FALHA(Atualiza(indice, arquivo));

    posicao = 0;
    const uint64_t documento = pedido.ulChaveCompostaECF;
    // The two bounds enclose all positions of this one document, whatever its kind or operation.
    const auto fim = indice.posicoes.upper_bound({documento, UINT32_MAX});
    for (auto entrada = indice.posicoes.lower_bound({documento, 0}); entrada != fim && posicao == 0; ++entrada) {
        CF_RETORNA_SE_FALHA(arquivo.Le(entrada->second, reg));
        // The excluded flag, kind and operation are not in the index, so they are checked on the
        // record just read. After a search without success `reg` may hold a record that did not
        // match; go by the position.
        if (!reg.ucExcluido && reg.ulChaveCompostaECF == documento && reg.cOperacaoTalvo == pedido.cOperacaoTalvo &&
            reg.cOperacaoIntegracaoECF == pedido.cOperacaoIntegracaoECF)
            posicao = entrada->second;
    }
    return S_OK;
}

HRESULT Acrescenta(Arquivo& arquivo, Reg& reg) {
    uint32_t quantidade = 0, posicao = 0;
    CF_RETORNA_SE_FALHA(arquivo.Conta(quantidade));
    // The record stores its own position, so this is worked out before writing. With 41 records in
    // the file it is 42, and Grava must then report 42 as well.
    reg.ulPosicaoTalvo = quantidade + 1;
    CF_RETORNA_SE_FALHA(arquivo.Grava(posicao, reg));
    if (posicao == reg.ulPosicaoTalvo)
        return S_OK;
    // Somebody appended without the lock, so the record does not know its own place.
    reg.ucExcluido = 1;
    CF_RETORNA_SE_FALHA(arquivo.Regrava(posicao, reg));
    return Falha(Msg::ChaveDeIntegracaoInvalida);
}

// yyyymm; 0 for a key that has none.
uint32_t MesDoDocumento(uint64_t chave) {
    const uint32_t periodo = CCFChaveComposta::GetPeriodo(chave);
    // A key by date holds yyyymmdd, so 20240315 becomes 202403; other keys' periods are returned
    // as they are.
    return CCFChaveComposta::GetTipo(chave) == ETipoChave::Data ? periodo / 100 : periodo;
}

uint32_t MesSeguinte(uint32_t mes) {
    // 202411 gives 202412, and 202412 gives 202501.
    return mes % 100 < 12 ? mes + 1 : (mes / 100 + 1) * 100 + 1;
}

REG_DF_ORIGEM_INTEGRACAO OrigemDe(const Reg& reg) {
    return {reg.ulPosicaoTalvo, reg.cOperacaoTalvo, reg.usMesAnoTalvo};
}

HRESULT VerificaChave(uint64_t chave) {
    return CCFChaveComposta::GetTipo(chave) == ETipoChave::Mes ? S_OK : Falha(Msg::ChaveDeIntegracaoInvalida);
}

}  // namespace

// Returns the record in force for this document, kind and operation, or appends one. Calling it
// again after a failure further on therefore gives the same origin instead of a second one.
HRESULT CServidorIntegracao::GeraRegistroIntegracao(uint8_t tipo, uint64_t documento, uint8_t operacao,
                                                    RegistroIntegracao& registro) {
    const uint32_t mesDocumento = MesDoDocumento(documento);
    if (mesDocumento == 0)
        return Falha(Msg::ChaveDeIntegracaoInvalida);
    CCFArqBufferIntegracao tabela(*this, GetBaseLocal());
    // The mark is taken before the search and held until the append, so that two stores sending
    // the same coupon cannot both find nothing and both add a record.
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_INTEGRACAO, "CServidorIntegracao::GeraRegistroIntegracao"));
    const CCFDataEx agora = CCFDataEx::Agora();
    // Serves both as the pattern for the search and as the record to append.
    Reg novo{.ulChaveCompostaECF = documento,
             .ulDataIntegracao = agora.GetData(),
             .ulHoraIntegracao = agora.GetHora(),
             .usMesAnoTalvo = CCFDataEx(mesDocumento * 100 + 1).GetMesAnoSerial(),
             .cOperacaoTalvo = operacao,
             .cOperacaoIntegracaoECF = tipo};

    // A printer's clock may be ahead of the server's.
    const uint32_t ultimoMes = std::max(mesDocumento, agora.GetData() / 100);
    // A document of 202311 sent in 202402 is looked for in 202311, 202312, 202401 and 202402.
    for (uint32_t mes = mesDocumento; mes <= ultimoMes; mes = MesSeguinte(mes)) {
        if (!tabela.ExisteArquivo(mes))
            continue;
        CF_RETORNA_SE_FALHA(tabela.Abrir(mes, ModoArquivo::Gravacao));
        uint32_t posicao = 0;
        Reg reg;
        CF_RETORNA_SE_FALHA(Procura(tabela.integracoes, novo, posicao, reg));
        if (posicao != 0) {
            // The key takes the month of the file where the record was found, which need not be
            // the document's.
            registro = {CCFChaveComposta::DaIntegracao(mes, posicao), OrigemDe(reg)};
            return tabela.Conclui();
        }
    }
    // The loop may have left a later month open, so the document's own month is opened again
    // before appending.
    CF_RETORNA_SE_FALHA(tabela.Abrir(mesDocumento, ModoArquivo::Gravacao));
    CF_RETORNA_SE_FALHA(Acrescenta(tabela.integracoes, novo));
    // The final true marks the record as new, which is what allows EmiteNota to withdraw it if the
    // ERP refuses.
    registro = {CCFChaveComposta::DaIntegracao(mesDocumento, novo.ulPosicaoTalvo), OrigemDe(novo), true};
    return tabela.Conclui();
}

// Excluded records are returned too, so a caller that cares must look at ucExcluido, as
// DesfazIntegracaoNotaFiscal does.
HRESULT CServidorIntegracao::LeRegistroGravado(uint64_t chave, Reg& reg) {
    CF_RETORNA_SE_FALHA(VerificaChave(chave));
    CCFArqBufferIntegracao tabela(*this, GetBaseLocal());
    const uint32_t posicao = CCFChaveComposta::GetPosicao(chave);
    CF_RETORNA_SE_FALHA(AbreExistente(tabela, CCFChaveComposta::GetPeriodo(chave), posicao, ModoArquivo::Leitura));
    return tabela.integracoes.Le(posicao, reg);
}

HRESULT CServidorIntegracao::LeOrigem(uint64_t chave, REG_DF_ORIGEM_INTEGRACAO& origem) {
    Reg reg;
    CF_RETORNA_SE_FALHA(LeRegistroGravado(chave, reg));
    origem = OrigemDe(reg);
    return S_OK;
}

HRESULT CServidorIntegracao::LeRegistroIntegracao(uint64_t chave, _REG_CF_INTEGRACAO_TALVOPS* registro) {
    Reg reg;
    CF_RETORNA_SE_FALHA(LeRegistroGravado(chave, reg));
    *registro = {.ulChaveCompostaECF = reg.ulChaveCompostaECF,
                 .ulDataIntegracao = reg.ulDataIntegracao,
                 .ulHoraIntegracao = reg.ulHoraIntegracao,
                 .ulPosicaoTalvo = reg.ulPosicaoTalvo,
                 .usMesAnoTalvo = reg.usMesAnoTalvo,
                 .cOperacaoTalvo = reg.cOperacaoTalvo,
                 .cOperacaoIntegracaoECF = reg.cOperacaoIntegracaoECF};
    return S_OK;
}

HRESULT CServidorIntegracao::ExcluiRegistroIntegracao(uint64_t chave) {
    CF_RETORNA_SE_FALHA(VerificaChave(chave));
    CCFArqBufferIntegracao tabela(*this, GetBaseLocal());
    CF_RETORNA_SE_FALHA(Marca(tabela, CF_MARCA_INTEGRACAO, "CServidorIntegracao::ExcluiRegistroIntegracao"));
    const uint32_t posicao = CCFChaveComposta::GetPosicao(chave);
    CF_RETORNA_SE_FALHA(AbreExistente(tabela, CCFChaveComposta::GetPeriodo(chave), posicao, ModoArquivo::Gravacao));
    // The record is flagged and not removed, since keys and index rely on positions that do not
    // move. The index needs no update, as Procura reads the flag from the file each time.
    CF_RETORNA_SE_FALHA(tabela.integracoes.Altera(posicao, [](Reg& reg) { reg.ucExcluido = 1; }));
    return tabela.Conclui();
}
