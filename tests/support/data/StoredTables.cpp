/*
 * Fills in the fields that tie records together, from counts taken before the append, and leaves
 * the other fields as the caller gave them. Children are appended before their parent, which
 * stores the position of the first and how many there are.
 */
#include "tests/support/data/StoredTables.h"

#include <stdexcept>

#include "base/settings/Paths.h"
#include "base/text/CampoTexto.h"
#include "base/text/Formata.h"
#include "data/files/CFArqDyn.h"

int64_t StoredTables::AddText(const ArquivoDeTextos& file, std::string_view text) {
    CCFArqDyn open;
    Check(open.AbrirCriando(PathOf(file), ModoArquivo::Gravacao), file);
    int64_t pointer = 0;
    Check(open.Grava(pointer, text), file);
    return pointer;
}

uint32_t StoredTables::AddBranch(std::string_view code, REG_CF_FILIAL rest) {
    // The record will land one past the present count: with two branches stored, the new one has
    // position 3 and ERP key 103.
    rest.ulPonteiroTalvoFilial = Count(Catalogo::Filial) + 1 + kErpKeyOffset;
    GravaCampo(rest.szCodigo, code);
    return Add(Catalogo::Filial, rest);
}

uint32_t StoredTables::AddUser(std::string_view login, const std::vector<uint32_t>& branches, REG_CF_USUARIO rest) {
    std::vector<REG_CF_USUARIO_FILIAL> entries;
    for (const uint32_t branch : branches)
        entries.push_back({branch, static_cast<uint16_t>(branch + kErpKeyOffset)});
    rest.ulPonteiroTalvoUsuario = Count(Catalogo::Usuario) + 1;
    // With no branches the run is empty, so the pointer and the count are both 0.
    rest.ulPonteiroFiliais = AddRun(Catalogo::UsuarioFilial, entries);
    rest.usQuantidadeFiliais = static_cast<uint16_t>(entries.size());
    GravaCampo(rest.szApelido, login);
    // The caller gives the password as text in `szSenha`; it is read from there and passed to
    // GravaSenha along with the record.
    GravaSenha(&rest, LeCampo(rest.szSenha));
    return Add(Catalogo::Usuario, rest);
}

uint32_t StoredTables::AddPrinter(uint32_t branch, std::string_view serial, REG_CF_EMISSOR_ECF rest,
                                  const std::vector<REG_CF_EMISSOR_ECF_ALIQUOTA>& rates) {
    rest.ulPonteiroTalvoECF = Count(Catalogo::EmissoraECF) + 1 + kErpKeyOffset;
    rest.ulPonteiroFilial = branch;
    // Holds for branches made by AddBranch, whose ERP key is their position plus the same offset.
    rest.ulPonteiroTalvoFilial = branch + kErpKeyOffset;
    rest.ulPonteiroAliquotas = AddRun(Catalogo::EmissoraECFAliquota, rates);
    rest.ulQuantAliquotas = static_cast<uint32_t>(rates.size());
    GravaCampo(rest.szNumeroSerial, serial);
    return Add(Catalogo::EmissoraECF, rest);
}

std::string StoredTables::PathOf(const DescricaoArquivo& file) const {
    return ConcatenaPath(m_folder, file.nome);
}

void StoredTables::Check(HRESULT result, const DescricaoArquivo& file) {
    if (Failed(result))
        throw std::runtime_error(Formata("%s: 0x%08X", std::string(file.nome), result));
}
