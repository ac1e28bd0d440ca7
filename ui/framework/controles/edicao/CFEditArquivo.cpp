/*
 * A box for the path of a file or folder, filled by typing with completion, by a file dialog or by
 * a dropped file. The dialog and the drop replace the whole text through SetText.
 * m_selecionarDiretorio, m_tipo and m_consistirSeExiste together decide both what the dialog
 * offers and what Existe accepts, so the two have to stay in step.
 */
#include "ui/framework/controles/edicao/CFEditArquivo.h"

#include <QCompleter>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeData>

#include "base/settings/Paths.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "ui/framework/dialogo/TextoQt.h"
#include "ui/framework/util/MsgTela.h"

namespace {

constexpr int kDigitosPath = 40;

// The folder that holds the help folder.
std::string GetDiretorioInstalacao() {
    // Separators at the end go first, so that "C:/App/Ajuda/" leads to the folder of Ajuda and not
    // to Ajuda itself. A path with no separator left is returned whole.
    const std::string ajuda = AparaDireita(GetPathAjuda(), platform::kSeparators);
    return ajuda.find_first_of(platform::kSeparators) == std::string::npos ? ajuda : ExtraiDiretorio(ajuda);
}

// Qt takes the patterns from the brackets of the description, and its "*.*" misses a name without a dot.
QStringList ConverteFiltro(std::string_view filtro) {
    // Descriptions and patterns alternate, and an empty description ends the list. "Textos
    // (*.txt;*.log)|*.txt;*.log||" gives the one filter "Textos (*.txt *.log)".
    const std::vector<std::string> partes = Separa(filtro, '|');
    QStringList filtros;
    for (size_t i = 0; i + 1 < partes.size() && !partes[i].empty(); i += 2) {
        const std::string padroes = Substitui(Substitui(partes[i + 1], "*.*", "*"), ";", " ");
        filtros << ParaQt(Apara(partes[i].substr(0, partes[i].rfind('('))) + " (" + padroes + ")");
    }
    return filtros;
}

// A name with wildcards passes when at least one file or folder matches it. If the listing fails,
// achou stays false and the path counts as not found.
bool AlgoCorresponde(std::string_view path) {
    const std::string nome = ExtraiNomeArquivo(path);
    if (nome.find_first_of("*?") == std::string::npos)
        return platform::GetFileInfo(path).has_value();
    bool achou = false;
    const std::string pasta = platform::ParentFolder(path);
    platform::ErrorOf(
        [&] { achou = !platform::ListFiles(pasta, nome).empty() || !platform::ListFolders(pasta, nome).empty(); });
    return achou;
}

// Empty when nothing was dragged as a URL or the first one is not a local file; dragMoveEvent
// refuses both.
QString GetPrimeiroArquivo(const QDropEvent& evento) {
    return evento.mimeData()->urls().value(0).toLocalFile();
}

}  // namespace

CCFEditArquivo::CCFEditArquivo() : m_diretorioPadrao(GetDiretorioInstalacao()) {
    SetLargura(kDigitosPath);
    setAcceptDrops(true);
    // textEdited, unlike textChanged, is not sent for SetText, so a path set by the program
    // doesn't start the completion.
    connect(this, &QLineEdit::textEdited, this, [this] { LigaAutoCompletar(); });
}

// Not before the user types, since the model starts a thread.
void CCFEditArquivo::LigaAutoCompletar() {
    if (completer())
        return;
    auto* arquivos = CriaParaQt<QFileSystemModel>(this);
    arquivos->setRootPath({});
    setCompleter(CriaParaQt<QCompleter>(arquivos, this));
}

void CCFEditArquivo::SetDiretorioPadrao(std::string_view diretorio) {
    m_diretorioPadrao = diretorio;
    // "D:/notas" becomes "D:/notas/", while an empty folder stays empty.
    if (!diretorio.empty() && !Contem(platform::kSeparators, Direita(diretorio, 1)))
        m_diretorioPadrao += '/';
}

bool CCFEditArquivo::DiretorioExiste(std::string_view path) {
    return platform::FolderExists(path);
}

void CCFEditArquivo::FazConsulta() {
    if (ExecutaConsulta())
        AvancaFoco(true);
}

void CCFEditArquivo::OnConsulta() {
    QFileDialog dialogo(window(), {}, ParaQt(platform::WithForwardSlashes(m_diretorioPadrao)));
    if (m_selecionarDiretorio) {
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
    } else {
        const bool salvar = m_tipo == TipoEditArquivo::Salvar;
        dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Only opening with the existence check on demands an existing file; a file to be saved
        // may be new.
        dialogo.setFileMode(m_consistirSeExiste && !salvar ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialogo.setNameFilters(ConverteFiltro(m_filtro));
    }
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        SetText(DeQt(dialogo.selectedFiles().front()));
}

// Saving accepts a path that doesn't exist yet. Wildcards count only for files, since a folder is
// looked up by its exact path.
bool CCFEditArquivo::Existe(const std::string& texto) {
    if (!m_consistirSeExiste || m_tipo == TipoEditArquivo::Salvar)
        return true;
    return m_selecionarDiretorio ? DiretorioExiste(texto) : AlgoCorresponde(texto);
}

void CCFEditArquivo::MandaMensagem() {
    ExibeMensagem(Msg::ArquivoOuPastaNaoEncontrado, kCaixaAviso);
}

// A refused Enter goes no further, or the leave that it causes would warn again.
bool CCFEditArquivo::PreTrataTecla(const MensagemTecla& mensagem) {
    if (mensagem.tecla != Tecla::Enter || PodeSair())
        return CCFEditConsulta::PreTrataTecla(mensagem);
    selectAll();
    MandaMensagem();
    return true;
}

void CCFEditArquivo::dragEnterEvent(QDragEnterEvent* evento) {
    // Qt sends moves and the drop only after the enter is accepted, so both events use the same
    // test.
    dragMoveEvent(evento);
}

// Always as a copy: after a move the source would delete the file.
void CCFEditArquivo::dragMoveEvent(QDragMoveEvent* evento) {
    evento->setDropAction(Qt::CopyAction);
    evento->setAccepted(!GetPrimeiroArquivo(*evento).isEmpty());
}

void CCFEditArquivo::dropEvent(QDropEvent* evento) {
    evento->setDropAction(Qt::CopyAction);
    evento->accept();
    SetText(DeQt(GetPrimeiroArquivo(*evento)));
}
