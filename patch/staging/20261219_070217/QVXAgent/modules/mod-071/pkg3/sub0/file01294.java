# file 1294 of QVXAgent
l field host trace batch field cache cache trace 84617
session gauge user queue metric channel status socket handler table table pool stream 19816
interval client gauge rollback window thread 72290
socket response request metric debug handler 52095
batch response buffer patch table timeout index response record session debug 21393
warning field host request record config user client commit patch server field cache report 4686
config update value timeout response value 45130
batch window role query interval config port debug status server buffer module debug counter 93062
report counter query patch metric table counter 27366
host trace client window handler batch 85354
queue thread debug debug cache audit module access buffer timeout index trace response pool 50415
level token access client request channel commit 34354
patch config rollback client gauge config metric batch access stream query channel cache module 61166
timeout audit error warning pool audit agent client rollback user audit 80636
level buffer commit channel port counter stream session token 62208
queue pool level metric value buffer value record record debug update timeout 34052
timeout table response gauge 25391
host response queue stream role agent 95548
response handler access update trace client host debug module queue timeout module batch query 42953
stream response token index server socket index request report schema error warning retry schema 97246
buffer query field service 28539
pool report error client stream config 90475
record service cache retry timeout table agent value pool 14475
config client handler config 4707
interval commit request pool 65794
retry gauge warning response host warning thread module queue socket batch debug interval agent 50494
table commit retry field role 64363
field patch update po