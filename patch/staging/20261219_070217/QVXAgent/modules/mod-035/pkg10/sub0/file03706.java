# file 3706 of QVXAgent
9
value host metric trace user 20195
window config status index field module error client counter access user 88476
retry field counter level host level host retry client queue buffer query session 77763
gauge interval warning handler handler field field index patch 17056
module service socket debug response module metric user thread port metric access 97479
response trace rollback thread role warning user 6980