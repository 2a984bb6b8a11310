# file 3499 of QVXAgent
le schema retry field 5425
token buffer port module level 72119
counter session metric status channel status query config handler 30913
cache metric user query service cache role session session update warning rollback interval warning 36973
session socket query port response audit 37387
request session counter field pool config handler trace status retry access thread interval queue 48177
token agent trace stream 87758
schema queue patch response warning report client patch role buffer port audit 33561
cache counter access audit counter pool buffer window metric field request port request 19538
value stream host window buffer host batch access 81299
access handler interval report channel service update interval trace handler window 97570
server client config interval retry handler patch level metric request 97288
warning server schema counter request host patch host error debug session gauge session session 43160
warning port metric role request schema interval user session agent host batch socket schema 15200
timeout query patch channel 24585
record config module module value handler table batch retry response index 99321
host cache value warning warning debug pool module port index field 86024
update patch host interval agent warning error agent agent 4015
retry config warning record user cache counter service field commit module audit cache 88110
stream interval service response 26803
request commit schema client timeout stream cache role 17785
report schema m