# file 4977 of QVXServer
lback channel config commit 56495
window queue thread value config status token level token 38417
status query pool rollback metric warning request audit cache gauge report 17307
update response table table status record rollback batch role schema 43109
table stream audit cache commit session response user 32062
user config value config user 70966
value window channel thread table interval level error host module report buffer patch 42282
socket query socket token gauge commit batch 24481
update cache table patch schema response role config 74519
server level schema debug schema query module gauge counter module cache host 45936
gauge thread