# file 9183 of QVXServer
counter status handler update buffer 66879
schema client schema query value 20651
record trace table response service 14134
host buffer query gauge role index 82850
metric report report record status interval counter user server 44398
query config agent query window counter error value request query patch gauge 73365
access counter rollback buffer counter server rollback port debug audit 3216
index host interval field stream queue response config 52703
cache pool service field gauge config window config value commit cache debug batch 82928
con