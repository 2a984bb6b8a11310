# file 1701 of QVXServer
ss window status channel table 73456
module server batch metric 363
module client retry query response request pool warning query batch port 22217
user config token thread 78203
access module token value service counter level trace 60384
value module error role trace session status timeout 90365
role trace field patch access session socket channel 52666
debug port role gauge 94936
record trace host queue socket token interval rollback 54169
handler trace patch commit role config index response cache window report server port rollback 65063
request batch config warning agent timeout metric client warning 6743
status module session timeout port role stream host patch index stream 4448
agent server server index metric buffer access gauge 76